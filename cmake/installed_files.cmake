include_guard(GLOBAL)
include(GNUInstallDirs)

# Installs `file` into `folder` (below the prefix) as `name`, and records it
# for the package check, which compares the package with these records.
function(install_file file folder name)
  install(FILES ${file} DESTINATION ${folder} RENAME ${name})
  set_property(GLOBAL APPEND PROPERTY PANTRYKEEP_INSTALLED_FILES ${folder}/${name})
endfunction()

# What `make run`, `make install` and the package need built: the programs
# and their man pages, without the tests.
add_custom_target(programs)
