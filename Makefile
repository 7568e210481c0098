BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup build run test screenshots clean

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

# Redraws the README's pictures in docs/screenshots from scripted runs.
screenshots: build
	cmake --build $(BUILD_DIR) --target screenshots

clean:
	rm -rf $(BUILD_DIR)
