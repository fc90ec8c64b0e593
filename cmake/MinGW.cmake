# Cross-builds the suite for 64-bit Windows with Debian's MinGW-w64 compiler. The posix-thread
# variant carries std::thread and friends.
#
# The Qt programs build against a Qt for MinGW whose folder SUITE_WINDOWS_QT names (see
# scripts/windows/qt.sh); without it only the helpers build (SUITE_QT_PROGRAMS=OFF).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SUITE_WINDOWS_QT)
if(SUITE_WINDOWS_QT)
  # The Qt folder is searched as a root of its own (CMAKE_PREFIX_PATH alone would be re-rooted
  # under the MinGW root); its build tools are the host's own Qt of the same version.
  list(APPEND CMAKE_FIND_ROOT_PATH ${SUITE_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${SUITE_WINDOWS_QT})
  set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools build for Windows")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
