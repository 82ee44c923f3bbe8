# Cross builds with Debian's cross compilers (g++-<triplet>) against the
# other architecture's libraries installed beside this machine's own
# (multiarch: "apt-get install libfoo-dev:arm64" after
# "dpkg --add-architecture arm64"). Included by the file of each
# architecture beside this one, which sets:
#   RECHNER_CROSS_TRIPLET    the GNU triplet, e.g. aarch64-linux-gnu
#   RECHNER_CROSS_PROCESSOR  CMAKE_SYSTEM_PROCESSOR, e.g. aarch64
#   RECHNER_CROSS_DEB_ARCH   Debian's name of the architecture, e.g. arm64
#   RECHNER_CROSS_QEMU       the qemu-user program for it, e.g. qemu-aarch64
#
# The test programs run under qemu-user, which takes the other
# architecture's loader and libraries from / (-L /): ctest and
# gtest_discover_tests run them through CMAKE_CROSSCOMPILING_EMULATOR, with
# no binfmt registration needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${RECHNER_CROSS_PROCESSOR})
# The libraries' directory, /usr/lib/<multiarch>: i386's is i386-linux-gnu,
# while its compiler is i686-linux-gnu-g++.
execute_process(COMMAND dpkg-architecture -a${RECHNER_CROSS_DEB_ARCH} -qDEB_HOST_MULTIARCH
  OUTPUT_VARIABLE rechner_cross_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
set(CMAKE_LIBRARY_ARCHITECTURE ${rechner_cross_multiarch})

set(CMAKE_C_COMPILER ${RECHNER_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RECHNER_CROSS_TRIPLET}-g++)

find_program(RECHNER_CROSS_EMULATOR ${RECHNER_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RECHNER_CROSS_EMULATOR} -L /)

# Programs (python3, localedef, Qt's moc, uic and rcc) are this machine's;
# libraries, headers and CMake packages come from the other architecture's
# directories, which CMAKE_LIBRARY_ARCHITECTURE names.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${rechner_cross_multiarch}/pkgconfig:/usr/share/pkgconfig)

# Qt 6 builds its tools for this machine: a cross build finds them through
# the host's Qt (Debian installs moc and friends in qt6-base-dev-tools and
# their CMake packages beside the native Qt's).
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
  OUTPUT_VARIABLE rechner_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(rechner_build_multiarch)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${rechner_build_multiarch}/cmake)
endif()

# dpkg-buildflags (dist/Hardening.cmake) answers for the architecture built
# for.
set(ENV{DEB_HOST_ARCH} ${RECHNER_CROSS_DEB_ARCH})
