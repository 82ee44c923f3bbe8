# The calculation core and its tests build with every warning that can hide a
# numeric fault, and treat them as errors.
function(rechner_strict_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wconversion -Wsign-conversion -Werror)
endfunction()

# The amounts depend on every floating-point step being rounded as written:
# no contraction into fused operations, no value-changing optimisations.
function(rechner_exact_float target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math)
endfunction()
