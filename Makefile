BUILD_DIR := build
# The same suite once more, built with AddressSanitizer and UBSan; GCC's
# maybe-uninitialized check gives false alarms in sanitized code.
SANITIZED_DIR := build-asan
SANITIZE := -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
  -Wno-maybe-uninitialized
# Each fuzz target runs this long, from the seeds in fuzz/corpus/.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS := 20
FUZZERS := number_value configuration program_keys item_files
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup setup-bench setup-fuzz build build-sanitized run test fuzz install package demo screenshots bench clean

# The Debian packages each purpose needs (scripts/packages/*.txt).
setup:
	@scripts/setup.sh run test
setup-bench:
	@scripts/setup.sh run test bench
setup-fuzz:
	@scripts/setup.sh run test fuzz

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR)

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

$(SANITIZED_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZED_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$(SANITIZE)"

build-sanitized: setup $(SANITIZED_DIR)/CMakeCache.txt
	cmake --build $(SANITIZED_DIR) -j $(JOBS)

run: build
	mkdir -p data
	cd data && ../$(BUILD_DIR)/pantrykeep

test: build build-sanitized
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak_suppressions.txt:print_suppressions=0 \
	  ctest --test-dir $(SANITIZED_DIR) --output-on-failure -j $(JOBS)

$(FUZZ_DIR)/CMakeCache.txt:
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DPANTRYKEEP_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"

fuzz: setup-fuzz $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	for fuzzer in $(FUZZERS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$fuzzer && \
	  $(FUZZ_DIR)/fuzz_$$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -len_control=0 \
	    $(FUZZ_DIR)/corpus/$$fuzzer fuzz/corpus/$$fuzzer || exit 1; \
	done

PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cmake --build $(BUILD_DIR) --target package

# Two stocked stores in a fresh demo/, written by the program's own code.
demo: build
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
	  pantrykeep_pdf_figures
	$(BENCH_DIR)/pantrykeep_bench
	$(BENCH_DIR)/pantrykeep_session_figures $(BENCH_DIR)/pantrykeep
	$(BENCH_DIR)/pantrykeep_pdf_figures $(BENCH_DIR)/pantrykeep-pdf

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR) $(BENCH_DIR)
