# Speed figures: `make bench`, never part of the tests.
find_package(benchmark QUIET)
add_executable(pantrykeep_session_figures EXCLUDE_FROM_ALL
  bench/session_figures.cpp bench/full_store.cpp)
target_link_libraries(pantrykeep_session_figures PRIVATE pantrykeep_end_to_end_support)
add_dependencies(pantrykeep_session_figures pantrykeep)
pantrykeep_target(pantrykeep_session_figures)

if(benchmark_FOUND)
  add_executable(pantrykeep_bench EXCLUDE_FROM_ALL bench/benchmarks.cpp bench/full_store.cpp)
  target_link_libraries(pantrykeep_bench PRIVATE pantrykeep_test_support benchmark::benchmark)
  pantrykeep_target(pantrykeep_bench)
endif()

add_executable(pantrykeep_pdf_figures EXCLUDE_FROM_ALL bench/pdf_figures.cpp)
target_link_libraries(pantrykeep_pdf_figures PRIVATE pantrykeep_end_to_end_support)
add_dependencies(pantrykeep_pdf_figures pantrykeep-pdf)
pantrykeep_target(pantrykeep_pdf_figures)
