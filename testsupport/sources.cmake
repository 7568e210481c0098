# The scripted scenes and what they need, shared by the tests and the
# picture generator.
set(SCENE_SOURCES
  testsupport/item_file_bytes.cpp
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/screen_scenes.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/svg_screen.cpp
  testsupport/test_items.cpp
)
list(APPEND TEST_SOURCES
  ${SCENE_SOURCES}
  testsupport/command_run.cpp
  testsupport/failing_files.cpp
  testsupport/failing_files_test.cpp
  testsupport/failure_of.cpp
  testsupport/kill_points.cpp
  testsupport/listing_fixture.cpp
  testsupport/printer_pipe.cpp
  testsupport/program_screens.cpp
  testsupport/seeded_stores.cpp
  testsupport/pty_session.cpp
  testsupport/screen_scenes_test.cpp
  testsupport/store_fixture.cpp
  testsupport/svg_screen_test.cpp
  testsupport/temporary_directory.cpp
  testsupport/tmux_session.cpp
  testsupport/wrapped_binary.cpp
)
