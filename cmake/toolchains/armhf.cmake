# armhf with arm-linux-gnueabihf-g++; see Debian.cmake.
set(RECHNER_CROSS_TRIPLET arm-linux-gnueabihf)
set(RECHNER_CROSS_PROCESSOR arm)
set(RECHNER_CROSS_DEB_ARCH armhf)
set(RECHNER_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
