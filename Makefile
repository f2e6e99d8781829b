# Set-up, build and test in one step each. Every target first checks that the
# Debian packages it needs are there (scripts/install-deps.sh: one dpkg-query,
# nothing more on a prepared machine), so a fresh Debian 12 machine needs
# nothing else.
BUILD ?= build
JOBS  ?= $(shell nproc)

# The program and the simulated supply: all that run needs.
PROGRAMS = ro400-config ro400-sim

.PHONY: all deps build check test test-web run demo screenshot package clean fuzz test-sanitize soak core-wasm web web-demo bench-web windows test-windows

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
	$(MAKE) test-web

check: test

run: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)
	./$(BUILD)/src/desktop/app/ro400-config

# The window with the simulated supply inside it on COM1; DEMO_ARGS chooses
# the supply (DEMO_ARGS="--model KTAM-20"). scripts/demo.sh serves it on a
# pseudo-terminal instead, with ro400-sim's line faults (--fault silence).
demo: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target ro400-config
	./$(BUILD)/src/desktop/app/ro400-config --demo $(DEMO_ARGS)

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
	$(WASM_CONFIGURE)
	NODE_PATH=/usr/share/nodejs cmake --build $(WASM_BUILD) -j $(JOBS)
	# emscripten 3.1.6 fetches its .wasm where fetch exists, as in node 20
	node --no-experimental-fetch $(WASM_BUILD)/wasm/core_smoke.js

# The browser page: the core and its facade built with emscripten, the
# windows laid out from their Designer files, the pictures drawn by the
# program's own code, the styles, modules, manifest and service worker, all
# in one static folder.
WEB_BUILD    ?= build-web
WEB_PACKAGES  = emscripten nodejs npm chromium
WASM_CONFIGURE = NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WASM_BUILD) -DRO400_CORE_ONLY=ON \
  -DRO400_HARDENING=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-O2

web: deps $(BUILD)/CMakeCache.txt
	@bash scripts/install-deps.sh $(WEB_PACKAGES)
	cmake --build $(BUILD) -j $(JOBS) --target render-page-pictures
	$(WASM_CONFIGURE)
	NODE_PATH=/usr/share/nodejs cmake --build $(WASM_BUILD) -j $(JOBS) --target ro400_page
	rm -rf $(WEB_BUILD) && mkdir -p $(WEB_BUILD)
	QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-/tmp/ro400-runtime} \
	  ./$(BUILD)/tools/page_pictures/render-page-pictures $(WEB_BUILD)/pictures
	cp $(WASM_BUILD)/web/bindings/ro400_page.js $(WASM_BUILD)/web/bindings/ro400_page.wasm $(WEB_BUILD)/
	node web/generate/build_page.mjs . $(WEB_BUILD)

web-demo: web
	node web/serve/serve.mjs $(WEB_BUILD) 8400 & \
	  echo "Open http://localhost:8400/?simulated=COM1 in Chrome or Edge (the simulated supply on COM1)"; wait

# The page's test tools, installed as pinned, without a browser of their own:
# the tests drive Debian's chromium.
web/node_modules/.package-lock.json: web/package.json web/package-lock.json
	@bash scripts/install-deps.sh $(WEB_PACKAGES)
	cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund

# The page in headless Chromium, driven by node's test runner.
test-web: web web/node_modules/.package-lock.json
	cd web && WEB_BUILD=$(abspath $(WEB_BUILD)) node --test tests/

# The page's figures (weight, first render, Load and Send against the
# desktop's link_bench); run by hand on a quiet machine.
bench-web: web web/node_modules/.package-lock.json
	cmake --build $(BUILD) -j $(JOBS) --target link_bench
	node bench/page_bench.mjs

# Windows: ro400ctl.exe and the core cross-built with mingw-w64 into
# $(WIN_BUILD), linked statically (no DLLs beside them), and the zip
# ro400ctl-VERSION-windows-x86_64.zip. make test-windows runs their tests
# under wine, in a wine prefix of the build's own, the device tests against
# ro400-sim of the Linux build on pseudo-terminals that the prefix names
# COM ports, beside the Linux ro400ctl where both must write the same file.
WIN_BUILD        ?= build-windows
WINDOWS_PACKAGES  = g++-mingw-w64-x86-64 wine64 wine zip

$(WIN_BUILD)/CMakeCache.txt:
	@bash scripts/install-deps.sh $(WINDOWS_PACKAGES)
	cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=MinSizeRel -DRO400_LINUX_BUILD=$(abspath $(BUILD))

windows: $(WIN_BUILD)/CMakeCache.txt
	@bash scripts/install-deps.sh $(WINDOWS_PACKAGES)
	cmake --build $(WIN_BUILD) -j $(JOBS)

test-windows: windows $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target ro400-sim port_holder ro400ctl
	cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SAN_BUILD) $(WASM_BUILD) $(WEB_BUILD) $(WIN_BUILD)
