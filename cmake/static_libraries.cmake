include_guard(GLOBAL)

# Curses and libcsv are linked from Debian's archives of them, so only the
# pieces used are in a program. As shared libraries they cost every start
# of the screen program more than the rest of its start-up: each one its
# loading and relocation, and more resident memory than the program's own
# data, most of it the pages read around the few functions called.
find_library(NCURSESW_ARCHIVE libncursesw.a REQUIRED)
find_library(TINFO_ARCHIVE libtinfo.a REQUIRED)
find_library(CSV_ARCHIVE libcsv.a REQUIRED)
set(CURSES_ARCHIVES ${NCURSESW_ARCHIVE} ${TINFO_ARCHIVE})
