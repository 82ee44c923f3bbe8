# Debian's hardening flags for the program, as dpkg-buildflags gives them to
# every package built on Debian: fortified libc calls, stack protector,
# format-string checks, relro and immediate binding. The build type keeps
# its own optimisation and debug information (-g -O2 are stripped), and the
# path remapping of reproducible builds is left to whoever packages.
#
# Fortification needs an optimised build, and the sanitizers and the fuzzer
# bring their own instrumentation: there, nothing is added.
option(RECHNER_HARDENING "Build with the hardening flags of dpkg-buildflags (optimised builds)" ON)

find_program(RECHNER_DPKG_BUILDFLAGS dpkg-buildflags)
if(RECHNER_HARDENING AND RECHNER_DPKG_BUILDFLAGS AND NOT RECHNER_SANITIZE AND NOT RECHNER_FUZZ
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
              "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
              ${RECHNER_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(rechner_hardening_${variable} UNIX_COMMAND "${flags}")
  endforeach()
  add_compile_options(
    "$<$<COMPILE_LANGUAGE:CXX>:${rechner_hardening_CPPFLAGS};${rechner_hardening_CXXFLAGS}>")
  add_link_options(${rechner_hardening_LDFLAGS})
  message(STATUS "Hardening (dpkg-buildflags): ${rechner_hardening_CPPFLAGS} "
    "${rechner_hardening_CXXFLAGS} ${rechner_hardening_LDFLAGS}")
endif()
