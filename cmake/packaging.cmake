include(cmake/installed_files.cmake)

# The installed programs; a new companion program joins this list.
set(PANTRYKEEP_PROGRAMS pantrykeep pantrykeep-pdf pantrykeep-web)
foreach(program ${PANTRYKEEP_PROGRAMS})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY PANTRYKEEP_INSTALLED_FILES ${CMAKE_INSTALL_BINDIR}/${program})
  add_dependencies(programs ${program})
endforeach()

# Beside the programs: their shell completion, and the desktop entry that
# starts Pantrykeep in a terminal, in a data folder of its own.
foreach(program pantrykeep pantrykeep-pdf)
  install_file(dist/pantrykeep.bash ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
               ${program})
endforeach()
install_file(dist/pantrykeep.desktop ${CMAKE_INSTALL_DATADIR}/applications pantrykeep.desktop)
install_file(dist/pantrykeep.svg ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
             pantrykeep.svg)

# `make install` (--strip) and the package strip alike.
set(DEBIAN_STRIP ${CMAKE_STRIP})
configure_file(cmake/strip_like_debian.sh.in ${PROJECT_BINARY_DIR}/strip_like_debian.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_STRIP ${PROJECT_BINARY_DIR}/strip_like_debian.sh)

# Debian's machine-readable copyright file, its licence terms those of
# LICENSE, each line indented and an empty line a lone dot.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" licenceTerms "${licence}")
string(STRIP "${licenceTerms}" licenceTerms)
string(REPLACE "\n\n" "\n.\n" licenceTerms "${licenceTerms}")
string(REPLACE "\n" "\n " licenceTerms " ${licenceTerms}")
configure_file(cmake/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)

# The changelog kept in docs/, compressed as Debian ships it.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/docs/changelog
                           ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${changelog})
add_dependencies(programs changelog)
install_file(${changelog} ${CMAKE_INSTALL_DOCDIR} changelog.gz)
install_file(${PROJECT_BINARY_DIR}/copyright ${CMAKE_INSTALL_DOCDIR} copyright)
install_file(dist/lintian-overrides ${CMAKE_INSTALL_DATADIR}/lintian/overrides pantrykeep)

# Debian's own variables name whoever builds the package, as for a changelog
# entry; PANTRYKEEP_MAINTAINER (make package MAINTAINER=...) overrides them.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(defaultMaintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(defaultMaintainer "Pantrykeep developers <pantrykeep@example.org>")
endif()
set(PANTRYKEEP_MAINTAINER ${defaultMaintainer}
    CACHE STRING "The maintainer named in the Debian package")

# cpack would otherwise check the whole build first, the tests among them;
# `make package` and `make install` build the programs before they pack.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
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

# Builds the package from what is already built, into a scratch folder,
# looks inside it and, when the build is the kind that is packaged, has
# lintian check it; nothing is installed.
if(PANTRYKEEP_TESTS)
  get_property(installedFiles GLOBAL PROPERTY PANTRYKEEP_INSTALLED_FILES)
  if(PANTRYKEEP_DEBIAN_FLAGS)
    set(lintian --lintian)
  endif()
  add_test(NAME bash_completion_offers_commands_options_papers_and_stores
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_completion.sh ${PROJECT_BINARY_DIR}
                   ${PROJECT_SOURCE_DIR}/dist/pantrykeep.bash)
  add_test(NAME desktop_entry_is_valid_and_starts_in_its_own_folder
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_desktop_entry.sh
                   ${PROJECT_SOURCE_DIR}/dist/pantrykeep.desktop)
  add_test(NAME debian_package_holds_and_runs_the_program_and_lintian_passes_it
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_package.sh ${lintian} ${PROJECT_BINARY_DIR}
                   ${PROJECT_VERSION} ${installedFiles})
  set_tests_properties(bash_completion_offers_commands_options_papers_and_stores
                       desktop_entry_is_valid_and_starts_in_its_own_folder
                       debian_package_holds_and_runs_the_program_and_lintian_passes_it
                       PROPERTIES LABELS end_to_end)
  # The longest test of all: first, even on a clean clone.
  set_tests_properties(debian_package_holds_and_runs_the_program_and_lintian_passes_it
                       PROPERTIES COST 20)
endif()
