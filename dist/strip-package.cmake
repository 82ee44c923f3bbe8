# Run by CPack on the staged package tree, before it is packed: strips the
# program with the options dh_strip uses for programs, so that neither debug
# symbols nor the compilers' .comment and .note sections are shipped.
set(program "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_RECHNER_PROGRAM}")
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "strip-package: ${program} is not in the staged tree")
endif()
execute_process(
  COMMAND "${CPACK_RECHNER_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
  COMMAND_ERROR_IS_FATAL ANY)
