list(APPEND CORE_SOURCES
  app/configuration.cpp
  app/error_trap.cpp
  app/main_menu.cpp
  app/set_configuration.cpp
  app/start_up.cpp
)
list(APPEND TEST_SOURCES
  app/configuration_test.cpp
  app/end_to_end_test.cpp
  app/error_trap_test.cpp
  app/fault_sweep_test.cpp
  app/set_configuration_end_to_end_test.cpp
  app/set_configuration_test.cpp
  app/start_up_test.cpp
)
