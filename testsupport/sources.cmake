list(APPEND TEST_SOURCES
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/temporary_directory.cpp
)
