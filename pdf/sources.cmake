set(PDF_CORE_SOURCES
  pdf/conversion.cpp
  pdf/paper.cpp
  pdf/printer_sheets.cpp
  pdf/since_last.cpp
)
set(PDF_RENDER_SOURCES
  pdf/pdf_document.cpp
  pdf/system_paper.cpp
)
list(APPEND TEST_SOURCES
  pdf/conversion_test.cpp
  pdf/paper_test.cpp
  pdf/pdf_end_to_end_test.cpp
  pdf/pdf_hostile_files_end_to_end_test.cpp
  pdf/pdf_kill_end_to_end_test.cpp
  pdf/printer_sheets_test.cpp
  pdf/since_last_test.cpp
)
list(APPEND END_TO_END_SUPPORT_SOURCES
  pdf/pdf_tool_fixture.cpp
)
