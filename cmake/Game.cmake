add_executable(topsix src/app/main.cpp)
target_link_libraries(topsix PRIVATE app CLI11::CLI11)
set_source_files_properties(src/app/Version.cpp PROPERTIES COMPILE_DEFINITIONS TOPSIX_VERSION="${PROJECT_VERSION}")

# The game looks for its assets beside itself, then in ../share/topsix.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
install(TARGETS topsix DESTINATION bin)
install(DIRECTORY assets DESTINATION share/topsix)
