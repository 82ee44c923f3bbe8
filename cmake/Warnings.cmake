# The project's own code builds with every warning that can hide a numeric
# fault. The project's own builds (make, CI) treat them as errors; a user's or
# a distribution's build does not, since another compiler version may warn
# where this one does not.
option(RECHNER_WERROR "Treat compiler warnings as errors" OFF)

function(rechner_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wsign-conversion)
  if(RECHNER_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The amounts depend on every floating-point step being rounded as written:
# no contraction into fused operations, no value-changing optimisations.
function(rechner_exact_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
