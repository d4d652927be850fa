# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers of the
# posix thread model (std::thread needs it). Qt for MinGW is found through
# CMAKE_PREFIX_PATH; the build machine's Qt tools (lrelease) through
# KERUDO_HOST_QT_TOOLS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KERUDO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KERUDO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KERUDO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KERUDO_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KERUDO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt's packages lie outside the sysroot, in the prefix given.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
