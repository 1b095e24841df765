# Top-level entry points. `make run` and `make test` install what is missing,
# configure, build, and then start the game or run every test.
.PHONY: run test bench deps build-debug build-release build-gcc-tools format clean

JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
GCC_TOOLS_DIR := build/gcc-tools

# The game, its tools and its tests are built with Clang (the install script installs it):
# it compiles the project's sanitized Debug units about twice as fast as GCC, which keeps a
# one-file edit under ten seconds from the save to a runnable test. A build folder keeps the
# compiler it was configured with; `make clean` lets the next build pick it again.
CLANG := CC=clang CXX=clang++

deps:
	@bash tools/install-deps.sh

$(DEBUG_DIR)/build.ninja: | deps
	$(CLANG) cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANDREL_SANITIZE=ON

$(RELEASE_DIR)/build.ninja: | deps
	$(CLANG) cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANDREL_SANITIZE=OFF -DVANDREL_BUILD_TESTS=OFF

# The game and its tools built by GCC in Release, without tests and benchmarks: the other
# compiler's check (.ci/run builds it after the tests). It builds without precompiled
# headers, so it also checks that every file names its own includes.
$(GCC_TOOLS_DIR)/build.ninja: | deps
	CC=gcc CXX=g++ cmake -S . -B $(GCC_TOOLS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANDREL_SANITIZE=OFF -DVANDREL_BUILD_TESTS=OFF -DVANDREL_BUILD_BENCH=OFF -DVANDREL_PCH=OFF

build-debug: deps $(DEBUG_DIR)/build.ninja
	cmake --build $(DEBUG_DIR) -j $(JOBS)

build-release: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-gcc-tools: deps $(GCC_TOOLS_DIR)/build.ninja
	cmake --build $(GCC_TOOLS_DIR) -j $(JOBS)

test: build-debug
	ctest --test-dir $(DEBUG_DIR) -j $(JOBS) --output-on-failure --timeout 300

run: build-release
	$(RELEASE_DIR)/src/app/vandrel

bench: build-release
	@for b in $(RELEASE_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
