# The sound step renders instruments through FluidSynth, encodes with
# libvorbisenc (already linked) and runs its jobs on a few threads; the
# tests decode what it wrote with libvorbisfile. Rubber Band moves the voice
# lines' pitch without moving their formants.
find_package(Threads REQUIRED)
pkg_check_modules(SOUND_LIBS REQUIRED IMPORTED_TARGET fluidsynth vorbisfile rubberband)
target_link_libraries(trendora_assets_core PUBLIC PkgConfig::SOUND_LIBS Threads::Threads)
