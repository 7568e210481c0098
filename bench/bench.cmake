# Speed figures: `make bench`, never part of the tests.
find_package(benchmark QUIET)
add_executable(pantrykeep_session_figures EXCLUDE_FROM_ALL
  bench/session_figures.cpp bench/full_store.cpp testsupport/item_file_bytes.cpp
  testsupport/test_items.cpp testsupport/memory_files.cpp
  testsupport/pty_session.cpp testsupport/temporary_directory.cpp)
target_link_libraries(pantrykeep_session_figures PRIVATE pantrykeep_core GTest::gtest
                      PkgConfig::VTERM util)
target_compile_definitions(pantrykeep_session_figures PRIVATE
                           PANTRYKEEP_BINARY="$<TARGET_FILE:pantrykeep>")
add_dependencies(pantrykeep_session_figures pantrykeep)
list(APPEND BENCH_TARGETS pantrykeep_session_figures)

if(benchmark_FOUND)
  add_executable(pantrykeep_bench EXCLUDE_FROM_ALL
    bench/benchmarks.cpp bench/full_store.cpp testsupport/durable_disk.cpp testsupport/failing_files.cpp
    testsupport/item_file_bytes.cpp
    testsupport/test_items.cpp testsupport/memory_files.cpp testsupport/memory_printer.cpp
    testsupport/memory_terminal.cpp testsupport/scripted_keyboard.cpp
    testsupport/temporary_directory.cpp)
  target_link_libraries(pantrykeep_bench PRIVATE pantrykeep_core benchmark::benchmark)
  list(APPEND BENCH_TARGETS pantrykeep_bench)
endif()

add_executable(pantrykeep_pdf_figures EXCLUDE_FROM_ALL
  bench/pdf_figures.cpp pdf/pdf_tool_fixture.cpp testsupport/command_run.cpp
  testsupport/item_file_bytes.cpp testsupport/memory_files.cpp testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp testsupport/scripted_keyboard.cpp
  testsupport/temporary_directory.cpp testsupport/test_items.cpp)
target_link_libraries(pantrykeep_pdf_figures PRIVATE pantrykeep_core GTest::gtest)
target_compile_definitions(pantrykeep_pdf_figures PRIVATE
                           PANTRYKEEP_PDF_BINARY="$<TARGET_FILE:pantrykeep-pdf>")
add_dependencies(pantrykeep_pdf_figures pantrykeep-pdf)
list(APPEND BENCH_TARGETS pantrykeep_pdf_figures)
