include_guard(GLOBAL)

# The screen program is to start in less time and memory than the smallest
# curses program. The C++ runtime's shared pages would be most of its
# memory, so the runtime is linked in, and of everything only what is used
# is kept.
function(pantrykeep_lean_program target)
  set_target_properties(${target} PROPERTIES PANTRYKEEP_LEAN_PROGRAM ON)
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections
                      -Wl,--as-needed -Wl,-z,pack-relative-relocs)
endfunction()

# The runtime's one reference into the math library (fesetround, from a
# to_chars for long double that is dropped unused) would still load the
# library at every start of a lean program: after the last layer, the
# runtime and that function are taken from their archives, so the shared
# library that g++ adds is found unneeded.
find_library(MATH_ARCHIVE libm.a REQUIRED)
function(pantrykeep_lean_runtime lastLayer)
  set(lean $<BOOL:$<TARGET_PROPERTY:PANTRYKEEP_LEAN_PROGRAM>>)
  target_link_libraries(${lastLayer} INTERFACE
                        "$<${lean}:-Wl,-Bstatic;-lstdc++;-Wl,-Bdynamic;${MATH_ARCHIVE}>")
endfunction()
