# The PDF companion: its own executable, so the screen program never loads
# cairo or pango.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo-pdf)
find_package(CLI11 CONFIG REQUIRED)
find_path(PAPER_INCLUDE_DIR paper.h REQUIRED)
find_library(PAPER_LIBRARY paper REQUIRED)
find_program(SCDOC scdoc REQUIRED)
find_program(GROFF groff REQUIRED)
include(GNUInstallDirs)

add_library(pantrykeep_pdf_core STATIC ${PDF_CORE_SOURCES})
target_include_directories(pantrykeep_pdf_core PUBLIC ${PROJECT_SOURCE_DIR})

add_library(pantrykeep_pdf_render STATIC ${PDF_RENDER_SOURCES})
target_include_directories(pantrykeep_pdf_render SYSTEM PRIVATE ${PAPER_INCLUDE_DIR})
target_link_libraries(pantrykeep_pdf_render PUBLIC pantrykeep_pdf_core
                      PRIVATE pantrykeep_cp437 PkgConfig::PANGOCAIRO ${PAPER_LIBRARY})

add_executable(pantrykeep-pdf pdf/main.cpp)
target_link_libraries(pantrykeep-pdf PRIVATE pantrykeep_pdf_render CLI11::CLI11)

target_link_libraries(pantrykeep_tests PRIVATE pantrykeep_pdf_core)
target_compile_definitions(pantrykeep_tests PRIVATE
                           PANTRYKEEP_PDF_BINARY="$<TARGET_FILE:pantrykeep-pdf>")
add_dependencies(pantrykeep_tests pantrykeep-pdf)

set(PANTRYKEEP_PDF_MAN_PAGE ${CMAKE_BINARY_DIR}/pantrykeep-pdf.1)
add_custom_command(
  OUTPUT ${PANTRYKEEP_PDF_MAN_PAGE}
  COMMAND sh -c "${SCDOC} < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/pdf/pantrykeep-pdf.1.scd
          ${PANTRYKEEP_PDF_MAN_PAGE}
  DEPENDS pdf/pantrykeep-pdf.1.scd
  COMMENT "Building the man page pantrykeep-pdf.1"
  VERBATIM)
add_custom_target(pantrykeep-pdf-man ALL DEPENDS ${PANTRYKEEP_PDF_MAN_PAGE})
# Clean means groff has not a single warning to give.
add_test(NAME pantrykeep-pdf-man-page-is-clean
         COMMAND sh -c "test -z \"$(${GROFF} -man -ww -z \"$0\" 2>&1)\"" ${PANTRYKEEP_PDF_MAN_PAGE})

install(TARGETS pantrykeep-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PANTRYKEEP_PDF_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
