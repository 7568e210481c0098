include(GNUInstallDirs)

foreach(program pantrykeep pantrykeep-pdf)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY PANTRYKEEP_INSTALLED_FILES ${CMAKE_INSTALL_BINDIR}/${program})
endforeach()

set(PANTRYKEEP_MAINTAINER "Pantrykeep maintainers <pantrykeep@example.org>"
    CACHE STRING "The maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pantrykeep)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven grocery planner for an 80x25 text screen")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
     "For up to nine stores Pantrykeep keeps an item file of 360 items (description,"
     "aisle row, taxable flag, price, quantity, on-list flag) and the store's tax"
     "percent. It prints a master listing, a shopping guide, the shopping list in"
     "aisle order with its totals, and a price comparison across up to four stores."
     "pantrykeep-pdf turns the printed reports into PDF.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PANTRYKEEP_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# pantrykeep-pdf finds its font through fontconfig when it runs, so no
# library dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)

# Builds the package from what is already built, into a scratch folder, and
# looks inside it; nothing is installed.
get_property(installedFiles GLOBAL PROPERTY PANTRYKEEP_INSTALLED_FILES)
add_test(NAME debian_package_holds_and_runs_the_program
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_package.sh ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION} ${installedFiles})
set_tests_properties(debian_package_holds_and_runs_the_program PROPERTIES LABELS end_to_end)
