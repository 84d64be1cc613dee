set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set>
                   <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# Builds src/<name> as a library. Its include folder holds nothing but a link to that one layer, so code sees only the
# layers that its target links, and an include that points upward does not compile.
function(add_layer name)
    set(includes ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
    if(NOT sources)
        file(TOUCH ${CMAKE_BINARY_DIR}/empty.cpp)
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
