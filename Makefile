# The front door of the project. `make play` builds and runs the game, `make test` builds and runs
# every test; both install what they need first (Debian 12).

PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libsdl2-image-dev libstb-dev libglm-dev nlohmann-json3-dev nettle-dev libcli11-dev libfmt-dev \
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
  xvfb xauth libgl1-mesa-dri libegl1 libegl-mesa0 libgles2 libgl-dev libegl-dev libgles-dev \
  clang libclang-rt-14-dev

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= RelWithDebInfo
ARGS ?=
# The window tests, the screenshots and the frame bench draw into a virtual X display with Mesa.
XVFB := xvfb-run -a -s "-screen 0 1280x720x24"
# Allocations the system's own libraries keep until exit; the game's are all checked.
LSAN := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

.PHONY: deps build play test bench sanitize soak fuzz clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	  done); \
	if [ -z "$$missing" ]; then \
	  echo "All packages are present."; \
	elif [ "$$(id -u)" = "0" ]; then \
	  echo "Installing:" $$missing; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	else \
	  echo "Missing packages. Run as root:"; \
	  echo "  apt-get update && apt-get install -y --no-install-recommends" $$missing; \
	  exit 1; \
	fi

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build build -j $(JOBS)

play: build
	./build/racer $(ARGS)

test: build
	$(XVFB) ctest --test-dir build --output-on-failure -j $(JOBS)

bench: build
	$(XVFB) ./build/racer_bench

sanitize: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRACER_SANITIZE=ON -DRACER_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(LSAN) \
	  $(XVFB) ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# 200 seeded races over every level and the endless mode in one process of the sanitizer build:
# every race must end, with no sanitizer report, and the heap held between races must stay flat.
# Not part of `make test` (it takes minutes).
SOAK_RACES ?= 200
soak: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRACER_SANITIZE=ON -DRACER_BENCH=OFF
	cmake --build build-asan -j $(JOBS) --target test_app
	RACER_SOAK_RACES=$(SOAK_RACES) ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 $(LSAN) \
	  ./build-asan/test_app --gtest_filter='Soak.*'

# A bounded libFuzzer run of every fuzz target with clang (the sanitizer build runs them over their
# corpora with GCC as ordinary tests).
FUZZ_SECONDS ?= 30
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRACER_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	for t in fuzz_table_parser fuzz_decrypt_des fuzz_save_document fuzz_gift_update; do \
	  mkdir -p build-fuzz/corpus/$$t && \
	  ./build-fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 build-fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf build build-asan build-fuzz
