# ARM64 Linux with Debian's cross compiler and the arm64 builds of the libraries
# (dpkg --add-architecture arm64; tools/setup.sh test-arm64 installs them). Programs built here
# run on this machine through qemu's user-mode emulator: ctest and the tests that start the game
# go through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")

# Libraries and headers come from the multiarch folders of /usr; programs run at build time
# (soundgen, javac) are the build machine's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(TIDY_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(TIDY_QEMU_AARCH64)
  # No -L: the arm64 C library and loader of the multiarch install are where the programs look.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TIDY_QEMU_AARCH64})
endif()
