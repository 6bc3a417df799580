option(TOPSIX_WERROR "Treat warnings as errors" OFF)
set(TOPSIX_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${TOPSIX_WERROR}>:-Werror>)

if(TOPSIX_SANITIZE)
  add_compile_options(-fsanitize=${TOPSIX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOPSIX_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let two checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_INODECACHE=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Reading the libraries' headers would be most of the work for each of our small files. Further ones may be given.
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <cstring> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <unordered_map> <variant> <vector> <fmt/format.h>
    <boost/describe/class.hpp> <boost/describe/enumerators.hpp> <boost/describe/members.hpp>
    <glm/common.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()
