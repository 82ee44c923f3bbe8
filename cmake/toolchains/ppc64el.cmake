# ppc64el with powerpc64le-linux-gnu-g++; see Debian.cmake.
set(RECHNER_CROSS_TRIPLET powerpc64le-linux-gnu)
set(RECHNER_CROSS_PROCESSOR ppc64le)
set(RECHNER_CROSS_DEB_ARCH ppc64el)
set(RECHNER_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/Debian.cmake)
