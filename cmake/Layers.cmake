set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set>
                   <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# With CMAKE_UNITY_BUILD, compiles the sources of each folder as one, so that the templates they share are instantiated
# once. File-local names must therefore differ within a folder.
function(compile_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# The sanitizers add hundreds of megabytes of checks to a build of the layers: as shared libraries, they are on the disk
# once rather than in every test program.
option(SHARED_LAYERS "Builds the layers as shared libraries" OFF)
if(SHARED_LAYERS)
    set(layer_type SHARED)
else()
    set(layer_type STATIC)
endif()

# Builds src/<name> as a library. Its include folder holds nothing but a link to that one layer, so code sees only the
# layers that its target links, and an include that points upward does not compile.
function(add_layer name)
    set(includes ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(${name} ${layer_type} ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    compile_by_folder(${name})
endfunction()
