# The two commands a new user needs: `make demo` and `make test`.
BUILD_DIR ?= $(CURDIR)/build
JOBS ?= $(shell nproc)
CTEST_ARGS ?=

.PHONY: all deps build test demo bench dist clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	mkdir -p $(BUILD_DIR)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake \
	    -DCMAKE_BUILD_TYPE=Release >$(BUILD_DIR)/configure.log 2>&1 || (cat $(BUILD_DIR)/configure.log; false)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	./scripts/with-display.sh $(BUILD_DIR) -- \
	    ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure $(CTEST_ARGS)

demo: build
	./scripts/demo.sh $(BUILD_DIR)

bench: build
	./scripts/with-display.sh $(BUILD_DIR) 1920x1080 -- ./scripts/bench.sh $(BUILD_DIR)

dist: build
	./scripts/dist.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
