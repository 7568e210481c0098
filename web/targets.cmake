# The phone pages: a program of its own, so the screen program never links
# the HTTP, JSON or QR code libraries.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_package(nlohmann_json 3 REQUIRED)
find_package(ZLIB REQUIRED)

# What the pages show and the files the program keeps.
add_library(pantrykeep_web_core STATIC
  web/access_key.cpp
  web/change_queue.cpp
  web/item_file_snapshot.cpp
  web/item_key.cpp
  web/key_guard.cpp
  web/list_keeper.cpp
  web/list_writer.cpp
  web/pages.cpp
  web/store_views.cpp
  web/tick_book.cpp
  web/web_text.cpp
)
target_link_libraries(pantrykeep_web_core PUBLIC pantrykeep_reports)
pantrykeep_target(pantrykeep_web_core)

# The HTTP side, the command line and the QR code.
add_library(pantrykeep_web_server STATIC
  platform/memory_arenas.cpp
  platform/network_addresses.cpp
  web/bounded_pool.cpp
  web/page_assets.cpp
  web/page_cache.cpp
  web/start_options.cpp
  web/terminal_qr.cpp
  web/web_server.cpp
)
set_source_files_properties(web/start_options.cpp PROPERTIES
                            COMPILE_DEFINITIONS PANTRYKEEP_GIT_VERSION="${PANTRYKEEP_GIT_VERSION}")
target_link_libraries(pantrykeep_web_server PUBLIC pantrykeep_web_core PkgConfig::HTTPLIB
                      PRIVATE PkgConfig::QRENCODE nlohmann_json::nlohmann_json CLI11::CLI11
                              ZLIB::ZLIB)
pantrykeep_target(pantrykeep_web_server)

add_executable(pantrykeep-web web/main.cpp)
target_link_libraries(pantrykeep-web PRIVATE pantrykeep_web_server)
pantrykeep_target(pantrykeep-web)

add_man_page(web/pantrykeep-web.1.scd)
install_file(web/pantrykeep-web.service ${CMAKE_INSTALL_DOCDIR}/examples pantrykeep-web.service)

if(PANTRYKEEP_TESTS)
target_sources(pantrykeep_tests PRIVATE
  web/access_key_test.cpp
  web/change_queue_test.cpp
  web/item_key_test.cpp
  web/list_keeper_test.cpp
  web/list_writer_test.cpp
  web/pages_test.cpp
  web/start_options_test.cpp
  web/store_views_test.cpp
  web/tick_book_test.cpp
  web/web_text_test.cpp
)
target_link_libraries(pantrykeep_tests PRIVATE pantrykeep_web_server)

# The built server and a headless browser driven over WebDriver.
add_library(pantrykeep_web_test_support STATIC
  testsupport/background_process.cpp
  testsupport/web_driver.cpp
  testsupport/web_server_process.cpp
)
target_link_libraries(pantrykeep_web_test_support PUBLIC pantrykeep_test_support pantrykeep_web_core
                      PkgConfig::HTTPLIB nlohmann_json::nlohmann_json)
target_compile_definitions(pantrykeep_web_test_support PUBLIC
                           PANTRYKEEP_WEB_BINARY="$<TARGET_FILE:pantrykeep-web>")
add_dependencies(pantrykeep_web_test_support pantrykeep-web)
pantrykeep_target(pantrykeep_web_test_support)

target_sources(pantrykeep_end_to_end_tests PRIVATE
  web/web_end_to_end_test.cpp
  web/web_kills_end_to_end_test.cpp
  web/web_security_end_to_end_test.cpp
)
target_link_libraries(pantrykeep_end_to_end_tests PRIVATE pantrykeep_web_test_support)

# `make screenshots` also draws the list page as a phone shows it.
add_executable(pantrykeep_phone_picture EXCLUDE_FROM_ALL testsupport/phone_picture.cpp)
target_link_libraries(pantrykeep_phone_picture PRIVATE pantrykeep_web_test_support)
pantrykeep_target(pantrykeep_phone_picture)
add_custom_target(phone_picture
  COMMAND pantrykeep_phone_picture ${PROJECT_SOURCE_DIR}/docs/screenshots/web-list-phone.png
  VERBATIM)
add_dependencies(screenshots phone_picture)

# `make bench`: the list page's figures against a static file server.
add_executable(pantrykeep_web_figures EXCLUDE_FROM_ALL bench/web_figures.cpp bench/full_store.cpp)
target_link_libraries(pantrykeep_web_figures PRIVATE pantrykeep_web_test_support)
pantrykeep_target(pantrykeep_web_figures)
endif()
