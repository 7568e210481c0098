# libFuzzer targets; the core is built with -fsanitize=fuzzer-no-link.
set(FUZZ_SUPPORT
  fuzz/program_keys.cpp
  testsupport/item_file_bytes.cpp
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/seeded_stores.cpp
  testsupport/test_items.cpp
)
foreach(fuzzer number_value configuration program_keys item_files item_csv printer_file)
  add_executable(fuzz_${fuzzer} fuzz/${fuzzer}_fuzzer.cpp ${FUZZ_SUPPORT})
  target_link_libraries(fuzz_${fuzzer} PRIVATE pantrykeep_core)
  target_compile_features(fuzz_${fuzzer} PRIVATE cxx_std_20)
  target_compile_options(fuzz_${fuzzer} PRIVATE -fsanitize=fuzzer -Wall -Wextra -Wpedantic)
  target_link_options(fuzz_${fuzzer} PRIVATE -fsanitize=fuzzer)
endforeach()
target_link_libraries(fuzz_printer_file PRIVATE pantrykeep_pdf_core)
