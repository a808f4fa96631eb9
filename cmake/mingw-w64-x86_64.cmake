# Cross-builds the Qt-free libraries and their suites as 64-bit Windows
# programs with mingw-w64 (Debian: g++-mingw-w64-x86-64-posix), and runs them
# under Wine through scripts/wine-run.sh:
#   cmake -S . -B build/windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The -posix compilers use winpthreads, so std::thread and std::mutex exist.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static programs: an .exe needs no compiler runtime DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The suites run under Wine, in a prefix and locale kept in the build folder.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tessivar_root)
set(CMAKE_CROSSCOMPILING_EMULATOR "${tessivar_root}/scripts/wine-run.sh;${CMAKE_BINARY_DIR}")
