# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads); the tests run under Wine. The core
# alone links the compiler's runtime in statically, so its programs need no DLL of the compiler's; with
# VELTRICANTO_RUNTIME_DLL the runtime comes as DLLs, one for Qt's DLLs and the program alike (a C++ runtime of its
# own in each would keep its own copy of what the other frees or throws).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Kept for the checks that CMake compiles while it configures, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRICANTO_RUNTIME_DLL)
if(NOT VELTRICANTO_RUNTIME_DLL)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# ctest and GoogleTest's discovery run the Windows programs through Wine.
find_program(VELTRICANTO_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(VELTRICANTO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VELTRICANTO_WINE})
endif()
