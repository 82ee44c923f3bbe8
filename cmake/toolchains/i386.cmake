# i386 with i686-linux-gnu-g++; see Debian.cmake.
set(RECHNER_CROSS_TRIPLET i686-linux-gnu)
set(RECHNER_CROSS_PROCESSOR i686)
set(RECHNER_CROSS_DEB_ARCH i386)
set(RECHNER_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
