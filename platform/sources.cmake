list(APPEND CORE_SOURCES
  platform/real_devices.cpp
)
list(APPEND TEST_SOURCES
)
