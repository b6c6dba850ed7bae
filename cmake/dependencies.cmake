# Everything comes from the system's packages; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(DRIVERS REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet freetype2 libcurl stb)

# What only the engine may include.
add_library(lapville_drivers INTERFACE)
target_link_libraries(lapville_drivers INTERFACE PkgConfig::DRIVERS Threads::Threads)
