BUILD_DIR := build
# The same suite once more, built with AddressSanitizer and UBSan.
SANITIZED_DIR := build-asan
SANITIZE := -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup build build-sanitized run test clean

setup:
	@scripts/setup.sh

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
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak_suppressions.txt \
	  ctest --test-dir $(SANITIZED_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZED_DIR)
