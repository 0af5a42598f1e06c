# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Devices REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_ttf SDL2_mixer glesv2 libpng theoradec vorbisfile vorbis ogg libcurl)
# Their feature macros would differ from those that the precompiled header was read with.
set_target_properties(PkgConfig::Devices PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Svg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
pkg_check_modules(HttpPeer REQUIRED IMPORTED_TARGET cpp-httplib)
