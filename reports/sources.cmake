list(APPEND CORE_SOURCES
  reports/lowest_price.cpp
  reports/master_listing.cpp
  reports/price_comparison.cpp
  reports/printed_pages.cpp
  reports/printer_ready.cpp
  reports/report_output.cpp
  reports/shopping_guide.cpp
  reports/shopping_list.cpp
  reports/shopping_list_model.cpp
)
list(APPEND TEST_SOURCES
  reports/listings_end_to_end_test.cpp
  reports/master_listing_test.cpp
  reports/price_comparison_test.cpp
  reports/printer_ready_test.cpp
  reports/report_output_test.cpp
  reports/shopping_guide_test.cpp
  reports/shopping_list_end_to_end_test.cpp
  reports/shopping_list_test.cpp
)
