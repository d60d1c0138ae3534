# toml++ (Debian: libtomlplusplus-dev), used header-only so that no build links a library of it
# and the Windows and ARM builds need no cross-built copy: the target tarnvex_toml.
#
# Its headers hold no machine code, so a cross build takes the host's. Only a folder with a
# `toml++` link to them goes on the cross compiler's include path: all of the host's include
# folder there would put the host's C library headers before the target's.
set(TARNVEX_TOML_INCLUDE_DIR "" CACHE PATH "Folder that holds toml++/toml.h (or toml.hpp)")
if(NOT TARNVEX_TOML_INCLUDE_DIR)
  find_path(tarnvex_toml_found NAMES toml++/toml.hpp toml++/toml.h NO_CMAKE_FIND_ROOT_PATH)
  if(tarnvex_toml_found)
    set(TARNVEX_TOML_INCLUDE_DIR "${tarnvex_toml_found}")
  endif()
  unset(tarnvex_toml_found CACHE)
endif()
if(NOT TARNVEX_TOML_INCLUDE_DIR OR NOT IS_DIRECTORY "${TARNVEX_TOML_INCLUDE_DIR}/toml++")
  message(FATAL_ERROR "toml++ not found: the TOML library reads Maximus NG's files. "
    "Debian and Ubuntu: apt-get install libtomlplusplus-dev; elsewhere install toml++ 3 and "
    "give its include folder with -DTARNVEX_TOML_INCLUDE_DIR=...")
endif()
if(CMAKE_CROSSCOMPILING)
  set(tarnvex_toml_include "${CMAKE_BINARY_DIR}/toml-include")
  file(MAKE_DIRECTORY "${tarnvex_toml_include}")
  file(CREATE_LINK "${TARNVEX_TOML_INCLUDE_DIR}/toml++" "${tarnvex_toml_include}/toml++" SYMBOLIC)
else()
  set(tarnvex_toml_include "${TARNVEX_TOML_INCLUDE_DIR}")
endif()

add_library(tarnvex_toml INTERFACE)
target_include_directories(tarnvex_toml SYSTEM INTERFACE "${tarnvex_toml_include}")
# Failures come back as values, as every reader here returns them; no wide-string or writer
# parts, which nothing uses.
target_compile_definitions(tarnvex_toml INTERFACE
  TOML_HEADER_ONLY=1 TOML_EXCEPTIONS=0 TOML_ENABLE_FORMATTERS=0 TOML_ENABLE_WINDOWS_COMPAT=0)
