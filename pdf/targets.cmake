# The PDF companion: its own executable, so the screen program never loads
# cairo or FreeType.
pkg_check_modules(CAIRO_FREETYPE REQUIRED IMPORTED_TARGET cairo-pdf cairo-ft freetype2)
find_path(PAPER_INCLUDE_DIR paper.h REQUIRED)
find_library(PAPER_LIBRARY paper REQUIRED)

add_library(pantrykeep_pdf_core STATIC ${PDF_CORE_SOURCES})
target_link_libraries(pantrykeep_pdf_core PUBLIC pantrykeep_platform_base)
pantrykeep_target(pantrykeep_pdf_core)

add_library(pantrykeep_pdf_render STATIC ${PDF_RENDER_SOURCES})
target_include_directories(pantrykeep_pdf_render SYSTEM PRIVATE ${PAPER_INCLUDE_DIR})
target_link_libraries(pantrykeep_pdf_render PUBLIC pantrykeep_pdf_core
                      PRIVATE PkgConfig::CAIRO_FREETYPE ${PAPER_LIBRARY})
pantrykeep_target(pantrykeep_pdf_render)

add_executable(pantrykeep-pdf pdf/main.cpp)
target_link_libraries(pantrykeep-pdf PRIVATE pantrykeep_pdf_render CLI11::CLI11)
pantrykeep_target(pantrykeep-pdf)
# As for the screen program: the C++ runtime's relocations would be most of
# the start-up.
target_link_options(pantrykeep-pdf PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections
                    -Wl,--as-needed -Wl,-z,pack-relative-relocs)
target_compile_definitions(pantrykeep-pdf PRIVATE PANTRYKEEP_VERSION="${PROJECT_VERSION}"
                           PANTRYKEEP_GIT_VERSION="${PANTRYKEEP_GIT_VERSION}")

add_man_page(pdf/pantrykeep-pdf.1.scd)
