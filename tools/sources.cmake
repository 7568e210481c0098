list(APPEND CORE_SOURCES
  tools/demo_stores.cpp
)
list(APPEND TEST_SOURCES
  tools/demo_stores_test.cpp
)
