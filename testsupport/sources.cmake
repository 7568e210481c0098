list(APPEND TEST_SOURCES
  testsupport/command_run.cpp
  testsupport/item_file_bytes.cpp
  testsupport/listing_fixture.cpp
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/printer_pipe.cpp
  testsupport/program_screens.cpp
  testsupport/pty_session.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/store_fixture.cpp
  testsupport/temporary_directory.cpp
  testsupport/test_items.cpp
)
