list(APPEND CORE_SOURCES
  store/clear_list.cpp
  store/copy_step.cpp
  store/item_file.cpp
  store/item_record.cpp
  store/record_loading.cpp
  store/store_state.cpp
)
list(APPEND TEST_SOURCES
  store/copy_step_test.cpp
  store/item_file_test.cpp
  store/item_record_test.cpp
  store/record_loading_test.cpp
)
