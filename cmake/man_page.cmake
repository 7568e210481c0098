include(cmake/installed_files.cmake)
find_program(SCDOC scdoc REQUIRED)
if(PANTRYKEEP_TESTS)
  find_program(GROFF groff REQUIRED)
endif()

# Builds a man page from its scdoc source (e.g. docs/pantrykeep.1.scd), installs
# it gzipped as Debian does, and with the tests has CTest check that groff
# reads it without a single warning.
function(add_man_page source)
  get_filename_component(page ${source} NAME_WLE)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  set(roff ${PROJECT_BINARY_DIR}/${page})
  add_custom_command(
    OUTPUT ${roff} ${roff}.gz
    COMMAND sh -c "\"$0\" < \"$1\" > \"$2\" && gzip -9nc \"$2\" > \"$2.gz\""
            ${SCDOC} ${PROJECT_SOURCE_DIR}/${source} ${roff}
    DEPENDS ${source}
    COMMENT "Writing the man page ${page}"
    VERBATIM)
  add_custom_target(man_${page} ALL DEPENDS ${roff} ${roff}.gz)
  add_dependencies(programs man_${page})
  install_file(${roff}.gz ${CMAKE_INSTALL_MANDIR}/man${section} ${page}.gz)
  if(NOT PANTRYKEEP_TESTS)
    return()
  endif()
  add_test(NAME man_page_${page}_reads_without_warnings
           COMMAND sh -c "warnings=$(\"$0\" -man -ww -z \"$1\" 2>&1)
                          printf %s \"$warnings\"
                          test -z \"$warnings\""
                   ${GROFF} ${roff})
endfunction()
