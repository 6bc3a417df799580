add_executable(topsix src/app/main.cpp)
target_link_libraries(topsix PRIVATE app CLI11::CLI11)

# The game looks for its assets beside itself, then in ../share/topsix.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
install(TARGETS topsix DESTINATION bin)
install(DIRECTORY assets DESTINATION share/topsix)
