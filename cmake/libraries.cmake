# All of these are Debian packages, listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(unibreak REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(vorbisfile REQUIRED IMPORTED_TARGET vorbisfile)

# For the tools and tests only.
find_package(GTest REQUIRED)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng harfbuzz-subset)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
