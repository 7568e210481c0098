# `make screenshots` redraws the README's pictures in docs/screenshots; the
# tests compare the committed screen pictures with what the program draws.
set(SCREENSHOTS_DIR ${PROJECT_SOURCE_DIR}/docs/screenshots)

add_executable(pantrykeep_screenshots testsupport/screenshots_main.cpp)
target_link_libraries(pantrykeep_screenshots PRIVATE pantrykeep_test_support pantrykeep_pdf_core)
pantrykeep_target(pantrykeep_screenshots)
target_compile_definitions(pantrykeep_tests PRIVATE
                           PANTRYKEEP_SCREENSHOTS_DIR="${SCREENSHOTS_DIR}")

# The printed shopping list goes through the PDF companion to a picture of
# its first page.
set(SCREENSHOTS_WORK ${PROJECT_BINARY_DIR}/screenshots)
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SCREENSHOTS_WORK}
  COMMAND pantrykeep_screenshots ${SCREENSHOTS_DIR} ${SCREENSHOTS_WORK}/LPT1.PRN
  COMMAND pantrykeep-pdf ${SCREENSHOTS_WORK}/LPT1.PRN -o ${SCREENSHOTS_WORK}/LPT1.pdf
  COMMAND pdftoppm -png -scale-to 800 -f 1 -l 1 -singlefile ${SCREENSHOTS_WORK}/LPT1.pdf
          ${SCREENSHOTS_DIR}/shopping-list-pdf
  VERBATIM)
