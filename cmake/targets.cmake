# How the project's libraries and programs are declared.

add_library(lapville_settings INTERFACE)
target_include_directories(lapville_settings INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Designated initialisers leave optional fields out on purpose.
target_compile_options(lapville_settings INTERFACE -Wall -Wextra -Wno-missing-field-initializers -pthread)
target_link_libraries(lapville_settings INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

set(LAPVILLE_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <string_view> <unordered_map>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source under the given folders of src/, standing ON a lower layer.
function(lapville_layer name)
    cmake_parse_arguments(ARG "" "ON" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(lapville_${name} STATIC ${sources})
    target_link_libraries(lapville_${name} PUBLIC lapville_settings)
    target_precompile_headers(lapville_${name} PRIVATE ${LAPVILLE_COMMON_HEADERS})
    if(ARG_ON)
        target_link_libraries(lapville_${name} PUBLIC lapville_${ARG_ON})
    endif()
endfunction()

# A program made of the SOURCES patterns, standing ON a layer.
function(lapville_program name)
    cmake_parse_arguments(ARG "" "ON" "SOURCES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE lapville_${ARG_ON})
endfunction()
