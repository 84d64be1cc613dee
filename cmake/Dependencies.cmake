# All of these are Debian packages; tools/setup lists and installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 fontconfig)
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET openal sndfile)
# Only the headers of libcrypto and libcurl: the engine opens each library itself when it first needs it.
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
