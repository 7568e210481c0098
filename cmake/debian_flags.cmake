# The optimised builds, the one installed and packaged among them, take the
# flags Debian builds its own packages with, all hardening on: PIE, full
# RELRO with immediate binding, fortified functions, stack protection.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE MATCHES "^Rel" AND NOT PANTRYKEEP_FUZZ)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE debian${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  add_compile_options("SHELL:${debianCPPFLAGS} ${debianCXXFLAGS}")
  add_link_options("SHELL:${debianLDFLAGS}")
  set(PANTRYKEEP_DEBIAN_FLAGS ON)
endif()
