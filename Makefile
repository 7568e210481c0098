BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup build run test install package demo screenshots bench clean

setup:
	@scripts/setup.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR)

build: setup $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	mkdir -p data
	cd data && ../$(BUILD_DIR)/pantrykeep

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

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
bench: setup
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
	cmake --build $(BENCH_DIR) -j $(JOBS) --target pantrykeep pantrykeep_bench pantrykeep_session_figures
	$(BENCH_DIR)/pantrykeep_bench
	$(BENCH_DIR)/pantrykeep_session_figures $(BENCH_DIR)/pantrykeep

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
