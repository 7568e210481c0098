# `make screenshots` redraws the README's pictures in docs/screenshots; the
# tests compare the committed ones with what the program draws.
set(SCREENSHOTS_DIR ${PROJECT_SOURCE_DIR}/docs/screenshots)

add_executable(pantrykeep_screenshots testsupport/screenshots_main.cpp ${SCENE_SOURCES})
target_link_libraries(pantrykeep_screenshots PRIVATE pantrykeep_core pantrykeep_pdf_core)
target_compile_definitions(pantrykeep_tests PRIVATE
                           PANTRYKEEP_SCREENSHOTS_DIR="${SCREENSHOTS_DIR}")

# The picture of a printed PDF page needs the PDF converter, wherever the
# build defines it, so the target is made once every target is known.
function(pantrykeep_add_screenshots_target)
  set(commands COMMAND pantrykeep_screenshots ${SCREENSHOTS_DIR})
  if(TARGET pantrykeep-pdf)
    set(work ${PROJECT_BINARY_DIR}/screenshots)
    list(APPEND commands
         COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
         COMMAND pantrykeep_screenshots ${SCREENSHOTS_DIR} ${work}/LPT1.PRN
         COMMAND pantrykeep-pdf ${work}/LPT1.PRN -o ${work}/LPT1.pdf
         COMMAND pdftoppm -png -scale-to 800 -f 1 -l 1 -singlefile ${work}/LPT1.pdf
                 ${SCREENSHOTS_DIR}/shopping-list-pdf)
  endif()
  add_custom_target(screenshots ${commands} VERBATIM)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL pantrykeep_add_screenshots_target)
