# Set-up, build and test in one step each. Every target first checks that the
# Debian packages it needs are there (scripts/install-deps.sh: one dpkg-query,
# nothing more on a prepared machine), so a fresh Debian 12 machine needs
# nothing else.
BUILD ?= build
JOBS  ?= $(shell nproc)

# The program and the simulated supply: all that run and demo need.
PROGRAMS = ro400-config ro400-sim

.PHONY: all deps build check test run demo screenshot package clean fuzz test-sanitize soak core-wasm

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Every ctest test: unit, widget (offscreen) and pseudo-terminal tests, the
# fuzz seed corpora and the package metadata checks. A few minutes from a
# fresh clone on two cores, most of it compiling.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-/tmp/ro400-runtime} \
	  ctest --output-on-failure -j $(JOBS)

check: test

run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)
	./$(BUILD)/src/app/ro400-config

# The window with the simulated supply inside it on COM1; DEMO_ARGS chooses
# the supply (DEMO_ARGS="--model KTAM-20"). scripts/demo.sh serves it on a
# pseudo-terminal instead, with ro400-sim's line faults (--fault silence).
demo: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target ro400-config
	./$(BUILD)/src/app/ro400-config --demo $(DEMO_ARGS)

screenshot: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target make-screenshot
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshot/make-screenshot docs/main-window.png
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tools/screenshot/make-screenshot docs/main-window-en.png en

package: build
	cd $(BUILD) && cpack

# Fuzz targets built with clang and libFuzzer, each run for FUZZ_SECONDS.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_FLAGS    = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz:
	@bash scripts/install-deps.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DRO400_LIBFUZZER=ON -DRO400_HARDENING=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz-targets
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Fault soak through a pseudo-terminal; SOAK_COUNT exchanges (a few minutes).
SOAK_COUNT ?= 2000

soak: build
	./$(BUILD)/bench/fault_soak --count $(SOAK_COUNT)

# The whole test suite built with AddressSanitizer and UBSan (gcc).
SAN_BUILD ?= build-sanitize
SAN_FLAGS  = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRO400_HARDENING=OFF \
	  -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)"
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-/tmp/ro400-runtime} \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The toolkit-free core compiled with Debian's emscripten, then a Load run
# through it under node: the core stays within what a browser can build.
WASM_BUILD ?= build-wasm

core-wasm:
	@bash scripts/install-deps.sh emscripten nodejs
	NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WASM_BUILD) -DRO400_CORE_ONLY=ON \
	  -DRO400_HARDENING=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-O2
	NODE_PATH=/usr/share/nodejs cmake --build $(WASM_BUILD) -j $(JOBS)
	# emscripten 3.1.6 fetches its .wasm where fetch exists, as in node 20
	node --no-experimental-fetch $(WASM_BUILD)/wasm/core_smoke.js

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SAN_BUILD) $(WASM_BUILD)
