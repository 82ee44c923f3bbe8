# arm64 with aarch64-linux-gnu-g++; see Debian.cmake.
set(RECHNER_CROSS_TRIPLET aarch64-linux-gnu)
set(RECHNER_CROSS_PROCESSOR aarch64)
set(RECHNER_CROSS_DEB_ARCH arm64)
set(RECHNER_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
