# Cross-build for 64-bit ARM Linux (a Raspberry Pi 3, 4 or 5 with a 64-bit system) with Debian's
# cross compiler, and run the tests under qemu-user:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Needs Debian 12's g++-aarch64-linux-gnu and qemu-user (or qemu-user-static); binfmt is not
# needed, ctest starts the emulator itself.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(TARNVEX_CROSS_TRIPLE aarch64-linux-gnu)

# Never pick up the host's headers, libraries or CMake packages; programs come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNVEX_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(CMAKE_C_COMPILER NAMES ${TARNVEX_CROSS_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${TARNVEX_CROSS_TRIPLE}-g++ REQUIRED)

# Linked statically, the programs need no ARM loader or libraries beside the emulator, which then
# takes no -L option; the program uses no part of the C library that wants a shared one.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(TARNVEX_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(TARNVEX_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TARNVEX_QEMU}")
endif()
