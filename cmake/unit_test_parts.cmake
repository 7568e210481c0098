include(GoogleTest)

# A sanitized test process costs a tenth of a second before its first test,
# more than most tests take, so there the unit tests run in this many parts,
# a process each (GoogleTest's sharding); 0 makes each test one of ctest's.
set(PANTRYKEEP_UNIT_TEST_PARTS 0 CACHE STRING "Processes the unit tests run in; 0: one a test")

function(add_unit_tests target)
  if(PANTRYKEEP_UNIT_TEST_PARTS LESS_EQUAL 0)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
    return()
  endif()
  math(EXPR lastIndex "${PANTRYKEEP_UNIT_TEST_PARTS} - 1")
  foreach(index RANGE ${lastIndex})
    set(name ${target}_part_${index}_of_${PANTRYKEEP_UNIT_TEST_PARTS})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES LABELS unit ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${PANTRYKEEP_UNIT_TEST_PARTS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
