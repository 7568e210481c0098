list(APPEND CORE_SOURCES
  app/command_line.cpp
  app/error_trap.cpp
  app/main_menu.cpp
  app/set_configuration.cpp
  app/start_up.cpp
)
list(APPEND TEST_SOURCES
  app/command_line_end_to_end_test.cpp
  app/command_line_test.cpp
  app/data_folder_end_to_end_test.cpp
  app/program_end_to_end_test.cpp
  app/kills_end_to_end_test.cpp
  app/error_trap_test.cpp
  app/fault_sweep_test.cpp
  app/set_configuration_end_to_end_test.cpp
  app/set_configuration_test.cpp
  app/start_up_test.cpp
)

# The git version --version shows, as it was when the build was configured.
set(PANTRYKEEP_GIT_VERSION unknown)
if(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND git describe --always --dirty
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE gitVersion OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE gitResult ERROR_QUIET)
  if(gitResult EQUAL 0 AND NOT gitVersion STREQUAL "")
    set(PANTRYKEEP_GIT_VERSION ${gitVersion})
  endif()
endif()
set_source_files_properties(app/command_line.cpp PROPERTIES
                            COMPILE_DEFINITIONS PANTRYKEEP_GIT_VERSION="${PANTRYKEEP_GIT_VERSION}")
# The command line's parser and the commands' streams come with <iostream>.
set_source_files_properties(app/command_line.cpp app/main.cpp PROPERTIES
  COMPILE_OPTIONS "-include;${PROJECT_SOURCE_DIR}/app/standard_streams.h")
