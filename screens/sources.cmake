list(APPEND CORE_SOURCES
  screens/field_rules.cpp
  screens/item_entry.cpp
  screens/item_maintenance.cpp
  screens/select_items.cpp
)
list(APPEND TEST_SOURCES
  screens/field_rules_test.cpp
  screens/item_maintenance_terminal_test.cpp
  screens/item_maintenance_test.cpp
  screens/select_items_test.cpp
)
