list(APPEND TEST_SOURCES
  testsupport/failing_files.cpp
  testsupport/failing_files_test.cpp
  testsupport/failure_of.cpp
  testsupport/item_file_bytes.cpp
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/pty_session.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/temporary_directory.cpp
)
