# Cross build for 32-bit Windows with mingw-w64 (Debian: g++-mingw-w64-i686),
# the tests run under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QUARNEX_MINGW_PREFIX i686-w64-mingw32)
set(QUARNEX_WINE_LOADER wine)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-cross.cmake)
