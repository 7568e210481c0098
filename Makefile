BUILD_DIR := build
# The same suite once more, built with AddressSanitizer and UBSan; GCC's
# maybe-uninitialized check gives false alarms in sanitized code. -Og costs
# half the compile time of -O1 and, unlike -O0, keeps UBSan's object-size
# check working; the reports need only the lines of the debugging
# information (-g1), a third less to compile.
SANITIZED_DIR := build-asan
SANITIZE := -Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
  -Wno-maybe-uninitialized
# Its unit tests run in this many processes (see cmake/unit_test_parts.cmake).
SANITIZED_PARTS := 12
# Each fuzz target runs this long, from the seeds in fuzz/corpus/.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS := 20
FUZZERS := number_value configuration program_keys item_files item_csv printer_file
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup setup-test setup-bench setup-fuzz programs build build-sanitized run test test-plain \
  test-sanitized fuzz install package demo screenshots bench clean

# The Debian packages each purpose needs (listed in scripts/setup.sh).
setup:
	@scripts/setup.sh run
setup-test:
	@scripts/setup.sh run test
setup-bench:
	@scripts/setup.sh run test bench
setup-fuzz:
	@scripts/setup.sh run test fuzz

# First configured without the tests, so `make run` needs none of their
# packages; the first target that needs the tests switches them on.
$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DPANTRYKEEP_TESTS=OFF

# The programs and their man pages only.
programs: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target programs

build: setup-test $(BUILD_DIR)/CMakeCache.txt
	grep -q '^PANTRYKEEP_TESTS:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -DPANTRYKEEP_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Configured again when this file changes, so a tree made before takes up
# new flags.
$(SANITIZED_DIR)/CMakeCache.txt: Makefile
	cmake -S . -B $(SANITIZED_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DPANTRYKEEP_UNIT_TEST_PARTS=$(SANITIZED_PARTS)

# Only the unit tests run sanitized; the built programs' own runs need none.
build-sanitized: setup-test $(SANITIZED_DIR)/CMakeCache.txt
	cmake --build $(SANITIZED_DIR) -j $(JOBS) --target pantrykeep_tests

run: programs
	$(BUILD_DIR)/pantrykeep --dir data

# The two trees build and run side by side, so neither waits for the
# other's slowest compile or test; the suite fails if either does.
test: setup-test
	$(MAKE) --no-print-directory test-sanitized & sanitized=$$!; \
	$(MAKE) --no-print-directory test-plain; plain=$$?; \
	wait $$sanitized && exit $$plain

test-plain: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitized: build-sanitized
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak_suppressions.txt:print_suppressions=0 \
	  ctest --test-dir $(SANITIZED_DIR) --output-on-failure -j $(JOBS) -L unit

$(FUZZ_DIR)/CMakeCache.txt:
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DPANTRYKEEP_FUZZ=ON -DPANTRYKEEP_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"

fuzz: setup-fuzz $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	for fuzzer in $(FUZZERS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$fuzzer && \
	  $(FUZZ_DIR)/fuzz_$$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -len_control=0 \
	    $(FUZZ_DIR)/corpus/$$fuzzer fuzz/corpus/$$fuzzer || exit 1; \
	done

# Both strip the programs as Debian's packaging does. MAINTAINER names the
# package's maintainer (default: $$DEBFULLNAME <$$DEBEMAIL>).
PREFIX ?= /usr/local
install: programs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip

package: setup-test programs
	$(if $(MAINTAINER),cmake -S . -B $(BUILD_DIR) -DPANTRYKEEP_MAINTAINER="$(MAINTAINER)")
	cd $(BUILD_DIR) && cpack

# Two stocked stores in a fresh demo/, written by the program's own code.
demo: programs
	cmake --build $(BUILD_DIR) -j $(JOBS) --target seed_demo
	rm -rf demo
	mkdir demo
	cd demo && ../$(BUILD_DIR)/seed_demo && ../$(BUILD_DIR)/pantrykeep

# Redraws the README's pictures in docs/screenshots from scripted runs.
screenshots: build
	cmake --build $(BUILD_DIR) --target screenshots

# Speed: Google Benchmark timings, then the program against dialog in a
# pseudo-terminal. A Release build of its own, at -O2 like the packages.
BENCH_DIR := build-release
bench: setup-bench
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
	cmake --build $(BENCH_DIR) -j $(JOBS) --target pantrykeep pantrykeep_bench pantrykeep_session_figures \
	  pantrykeep_pdf_figures pantrykeep_web_figures
	$(BENCH_DIR)/pantrykeep_bench
	$(BENCH_DIR)/pantrykeep_session_figures $(BENCH_DIR)/pantrykeep
	$(BENCH_DIR)/pantrykeep_pdf_figures $(BENCH_DIR)/pantrykeep-pdf
	$(BENCH_DIR)/pantrykeep_web_figures

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR) $(BENCH_DIR)
