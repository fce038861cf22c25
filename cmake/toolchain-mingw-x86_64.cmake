# Cross build for 64-bit Windows with mingw-w64 (Debian: g++-mingw-w64-x86-64),
# the tests run under 64-bit Wine (Debian: wine64), in a 64-bit prefix:
#   cmake -S . -B build-windows64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake
# It builds quarnex.dll (for 64-bit hosts), quarnex.exe, quarnexid.dll and
# their tests, as the 32-bit build (cmake/toolchain-mingw-i686.cmake) does.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QUARNEX_MINGW_PREFIX x86_64-w64-mingw32)
# Wine's 64-bit loader; Debian keeps it out of PATH.
find_program(QUARNEX_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine DOC "Wine's 64-bit loader")
if(QUARNEX_WINE64)
  set(QUARNEX_WINE_LOADER ${QUARNEX_WINE64})
else()
  set(QUARNEX_WINE_LOADER wine64)  # building needs no Wine
endif()
include(${CMAKE_CURRENT_LIST_DIR}/mingw-cross.cmake)
