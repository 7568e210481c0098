list(APPEND CORE_SOURCES
  store/clear_list.cpp
  store/configuration.cpp
  store/copy_step.cpp
  store/field_rules.cpp
  store/item_file.cpp
  store/item_record.cpp
  store/item_table.cpp
  store/record_loading.cpp
  store/replacement_file.cpp
  store/store_state.cpp
)
list(APPEND TEST_SOURCES
  store/clear_list_test.cpp
  store/configuration_test.cpp
  store/copy_step_test.cpp
  store/field_rules_test.cpp
  store/item_file_test.cpp
  store/item_record_test.cpp
  store/item_table_test.cpp
  store/record_loading_test.cpp
)
