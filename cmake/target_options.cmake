include_guard(GLOBAL)

# The options every target of the project is built with.
function(pantrykeep_target target)
  target_compile_features(${target} PRIVATE cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# The two test programs. Their own code needs no optimising (the code under
# test keeps its flags) and of the debugging information only the lines, for
# backtraces; and a few files are compiled as one unit, so the headers and
# templates they share are compiled once a batch, not once a file: each
# test file must then stand beside the others without a clash.
set(PANTRYKEEP_TEST_FILES_A_UNIT 10 CACHE STRING "Test files compiled together as one unit")
function(pantrykeep_test_program target)
  pantrykeep_target(${target})
  target_compile_options(${target} PRIVATE -Og -g1)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                        UNITY_BUILD_BATCH_SIZE ${PANTRYKEEP_TEST_FILES_A_UNIT})
endfunction()
