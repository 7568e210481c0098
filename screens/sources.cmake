list(APPEND CORE_SOURCES
  screens/clear_old_list.cpp
  screens/item_entry.cpp
  screens/item_maintenance.cpp
  screens/new_store_dialog.cpp
  screens/rebuild_master.cpp
  screens/select_items.cpp
  screens/yes_note.cpp
)
list(APPEND TEST_SOURCES
  screens/clear_old_list_test.cpp
  screens/item_maintenance_end_to_end_test.cpp
  screens/item_maintenance_test.cpp
  screens/new_store_dialog_test.cpp
  screens/rebuild_master_end_to_end_test.cpp
  screens/rebuild_master_test.cpp
  screens/select_items_test.cpp
  screens/yes_note_test.cpp
)
