# What every program stands on: code page 437 text, UTF-8, the POSIX files
# and the data folder.
set(PLATFORM_BASE_SOURCES
  platform/cp437.cpp
  platform/cp437_text.cpp
  platform/data_folder.cpp
  platform/descriptor.cpp
  platform/file_paths.cpp
  platform/file_stream.cpp
  platform/posix_files.cpp
  platform/utf8.cpp
  platform/whole_file.cpp
)
list(APPEND CORE_SOURCES
  platform/color_mapping.cpp
  platform/curses_session.cpp
  platform/end_signals.cpp
  platform/error_meanings.cpp
  platform/file_printer.cpp
  platform/folder_lock.cpp
  platform/key_decoding.cpp
  platform/ncurses_keyboard.cpp
  platform/ncurses_terminal.cpp
  platform/real_devices.cpp
  platform/terminal_bell.cpp
)
list(APPEND TEST_SOURCES
  platform/color_mapping_test.cpp
  platform/cp437_test.cpp
  platform/cp437_text_test.cpp
  platform/curses_session_end_to_end_test.cpp
  platform/data_folder_test.cpp
  platform/end_signals_test.cpp
  platform/error_meanings_test.cpp
  platform/file_paths_test.cpp
  platform/file_printer_test.cpp
  platform/file_stream_test.cpp
  platform/files_contract_test.cpp
  platform/folder_lock_end_to_end_test.cpp
  platform/folder_lock_test.cpp
  platform/key_decoding_test.cpp
  platform/ncurses_keyboard_end_to_end_test.cpp
  platform/ncurses_terminal_end_to_end_test.cpp
  platform/posix_files_end_to_end_test.cpp
  platform/posix_files_test.cpp
  platform/terminal_matrix_end_to_end_test.cpp
  platform/utf8_test.cpp
  platform/whole_file_test.cpp
)
# Curses' macros (border, clear, ...) would reach the test files compiled
# beside these.
set_source_files_properties(platform/color_mapping_test.cpp
                            platform/ncurses_terminal_end_to_end_test.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
