# The scripted scenes and what they need, shared by the tests and the
# picture generator.
set(SCENE_SOURCES
  testsupport/memory_files.cpp
  testsupport/memory_printer.cpp
  testsupport/memory_terminal.cpp
  testsupport/printed_page.cpp
  testsupport/screen_scenes.cpp
  testsupport/scripted_keyboard.cpp
  testsupport/svg_screen.cpp
  testsupport/utf8.cpp
)
list(APPEND TEST_SOURCES
  ${SCENE_SOURCES}
  testsupport/item_file_bytes.cpp
  testsupport/printed_page_test.cpp
  testsupport/program_screens.cpp
  testsupport/pty_session.cpp
  testsupport/screen_scenes_test.cpp
  testsupport/svg_screen_test.cpp
  testsupport/temporary_directory.cpp
)
