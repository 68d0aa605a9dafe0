# The picture steps also talk to fontconfig (a private font set) and zlib (PNG).
pkg_check_modules(PICTURE_LIBS REQUIRED IMPORTED_TARGET fontconfig pangoft2 zlib)
target_link_libraries(trendora_assets_core PUBLIC PkgConfig::PICTURE_LIBS)
