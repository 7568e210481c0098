# In-memory devices, test data and fixtures, shared by the unit tests, the
# end-to-end tests, the fuzzers, the benchmarks and the picture generator.
set(TEST_SUPPORT_SOURCES
  testsupport/durable_disk.cpp
  testsupport/failing_files.cpp
  testsupport/failure_of.cpp
  testsupport/item_file_bytes.cpp
  testsupport/listing_fixture.cpp
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/screen_scenes.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/seeded_stores.cpp
  testsupport/store_fixture.cpp
  testsupport/store_snapshot.cpp
  testsupport/svg_screen.cpp
  testsupport/temporary_directory.cpp
  testsupport/test_items.cpp
)
# The harness that starts the built programs, for the end-to-end tests.
set(END_TO_END_SUPPORT_SOURCES
  testsupport/command_run.cpp
  testsupport/kill_points.cpp
  testsupport/pdf_tool_fixture.cpp
  testsupport/printer_pipe.cpp
  testsupport/program_screens.cpp
  testsupport/pty_session.cpp
  testsupport/tmux_session.cpp
  testsupport/wrapped_binary.cpp
)
list(APPEND TEST_SOURCES
  testsupport/failing_files_test.cpp
  testsupport/screen_scenes_test.cpp
  testsupport/svg_screen_test.cpp
)
