list(APPEND CORE_SOURCES
  store/clear_list.cpp
  store/copy_step.cpp
  store/item_file.cpp
  store/item_record.cpp
  store/new_store.cpp
  store/rebuild_master.cpp
  store/record_loading.cpp
  store/store_state.cpp
  store/yes_confirmation.cpp
)
list(APPEND TEST_SOURCES
  store/clear_list_test.cpp
  store/copy_step_test.cpp
  store/item_file_test.cpp
  store/item_record_test.cpp
  store/new_store_test.cpp
  store/rebuild_master_end_to_end_test.cpp
  store/rebuild_master_test.cpp
  store/record_loading_test.cpp
  store/item_file_fixture.cpp
  store/yes_confirmation_test.cpp
)
