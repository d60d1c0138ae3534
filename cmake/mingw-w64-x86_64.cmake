# Cross-build a 64-bit Windows tarnvex.exe with Debian's mingw-w64.
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Needs Debian 12's g++-mingw-w64-x86-64-posix. Building never starts Wine; ctest
# runs the tests under wine64, best with a prefix and a persistent wineserver of
# its own (see .ci/run), or each test pays ~4 s of Wine start-up.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNVEX_MINGW_TRIPLE x86_64-w64-mingw32)

# Never pick up the host's headers, libraries or CMake packages; programs
# (wine, code generators) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNVEX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The posix-threads variant: GCC 12's win32 variant lacks std::thread and
# std::mutex, which GoogleTest and any future threading would need.
find_program(CMAKE_C_COMPILER NAMES ${TARNVEX_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${TARNVEX_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TARNVEX_MINGW_TRIPLE}-windres)

# One self-contained exe: no libstdc++/libgcc/libwinpthread DLLs to ship, or
# for Wine to go looking for.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 package installs only /usr/lib/wine/wine64; /usr/bin/wine
# (package "wine") is a wrapper that, unless WINEDEBUG=-all, nags on stderr
# about a missing wine32. An explicit -DTARNVEX_WINE=... wins.
find_program(TARNVEX_WINE NAMES wine64 wine HINTS /usr/lib/wine)
if(TARNVEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TARNVEX_WINE}")
endif()
