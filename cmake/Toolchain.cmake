# Compiler settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED)

option(YOLN_CHECKED "Build with sanitizers, library assertions and warnings as errors" OFF)
if(YOLN_CHECKED)
    # Undefined behaviour leaves out a float cast to an integer that cannot hold it; numbers from outside make those.
    set(YOLN_SANITIZERS address,undefined,float-cast-overflow)
    add_compile_options(-Werror -fsanitize=${YOLN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${YOLN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the sloppiness lets it hold precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

set(YOLN_STANDARD_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <fmt/format.h>)
set(YOLN_MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to the sources under the given folders, less the programs' entry points.
function(yoln_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A static library of everything under FOLDERS. Its headers are reached through a folder of links, so that a target
# sees only the folders of the libraries that it links and a wrong-way include fails to compile.
function(yoln_library name)
    cmake_parse_arguments(ARG "HOT" "" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    yoln_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    foreach(folder IN LISTS ARG_FOLDERS)
        string(REGEX REPLACE "^src/" "" spelled ${folder})
        cmake_path(GET spelled PARENT_PATH parent)
        file(MAKE_DIRECTORY ${includes}/${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${includes}/${spelled} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${YOLN_STANDARD_HEADERS} ${ARG_PRECOMPILE})
    if(ARG_HOT AND YOLN_CHECKED)
        # Tests play whole matches: the code that runs every frame is optimised even under the sanitizers.
        target_compile_options(${name} PRIVATE -Og)
    endif()
endfunction()
