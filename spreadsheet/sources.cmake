list(APPEND CORE_SOURCES
  spreadsheet/commands.cpp
  spreadsheet/csv_table.cpp
  spreadsheet/import_check.cpp
  spreadsheet/import_merge.cpp
  spreadsheet/item_csv.cpp
)
list(APPEND TEST_SOURCES
  spreadsheet/commands_end_to_end_test.cpp
  spreadsheet/commands_fault_sweep_test.cpp
  spreadsheet/commands_kills_end_to_end_test.cpp
  spreadsheet/commands_test.cpp
  spreadsheet/csv_table_test.cpp
  spreadsheet/hostile_files_test.cpp
  spreadsheet/import_check_test.cpp
  spreadsheet/import_merge_test.cpp
  spreadsheet/item_csv_test.cpp
)
