list(APPEND CORE_SOURCES
  console/console.cpp
  console/key_input.cpp
  console/keyboard_entry.cpp
  console/number_format.cpp
  console/prompt_line.cpp
  console/screen.cpp
  console/screen_frame.cpp
  console/working_line.cpp
)
list(APPEND TEST_SOURCES
  console/key_input_test.cpp
  console/keyboard_entry_test.cpp
  console/number_format_test.cpp
  console/prompt_line_test.cpp
  console/screen_test.cpp
  console/working_line_test.cpp
)
