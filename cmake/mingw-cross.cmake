# The part the mingw-w64 toolchain files share; each sets
# CMAKE_SYSTEM_PROCESSOR, QUARNEX_MINGW_PREFIX (the compilers' triplet) and
# QUARNEX_WINE_LOADER (the Wine that runs the build's programs) first.
set(CMAKE_SYSTEM_NAME Windows)

# The posix thread model, whose C++ library has std::mutex and std::thread
# (GoogleTest needs them); winpthread is linked in statically like the rest.
find_program(CMAKE_C_COMPILER NAMES ${QUARNEX_MINGW_PREFIX}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QUARNEX_MINGW_PREFIX}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QUARNEX_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QUARNEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every Windows program of the build is self-contained: libgcc and libstdc++
# are linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs of the build (tests, test discovery) run under Wine, in a prefix of
# the build's own, without a display (see cmake/windows-tests.sh).
set(QUARNEX_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix for running the Windows programs")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=${QUARNEX_WINEPREFIX} WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml= ${QUARNEX_WINE_LOADER})
