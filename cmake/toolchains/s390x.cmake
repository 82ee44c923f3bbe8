# s390x with s390x-linux-gnu-g++; see Debian.cmake.
set(RECHNER_CROSS_TRIPLET s390x-linux-gnu)
set(RECHNER_CROSS_PROCESSOR s390x)
set(RECHNER_CROSS_DEB_ARCH s390x)
set(RECHNER_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
