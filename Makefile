# Front door of the project: every target installs what is missing first.
BUILD          ?= build
BUILD_SANITIZE ?= build-sanitize
BUILD_FUZZ     ?= build-fuzz
BUILD_CROSS    ?= build-cross
BUILD_RELEASE  ?= build-release
RELEASE        ?= trixie
PREFIX         ?= /usr/local
CMAKE_FLAGS    ?=
# The project's own builds treat warnings as errors; a plain cmake build does not.
WERROR         ?= -DRECHNER_WERROR=ON
JOBS           ?= $(shell nproc)

.PHONY: all deps deps-run deps-package build build-program run test test-sanitize test-cross test-release bench fuzz screenshot pictures install package check-debian clean

all: build

# What building and testing need (packages.txt's [run] and [test], and the
# package build's, which the test package.deb makes); deps-run only what
# building and running the program need. The cross compilers and the other
# architectures' libraries ([cross]) only make test-cross installs.
deps:
	@tools/install-packages run package test
	@tools/install-build-deps

deps-run:
	@tools/install-packages run

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRECHNER_WITH_TESTS=ON $(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone. A new build directory is configured without the tests
# (they need GoogleTest and Benchmark); one that has them keeps them.
build-program: deps-run
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRECHNER_WITH_TESTS=OFF) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target Rechner

run: build-program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "Rechner needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set (try 'make screenshot')." >&2; \
	  exit 1; fi
	@tools/start-program $(BUILD)/app/Rechner

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRECHNER_SANITIZE=ON $(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_SANITIZE) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-system.supp:print_suppressions=0 \
	  ctest --test-dir $(BUILD_SANITIZE) --output-on-failure -j $(JOBS) -LE no-sanitize

# The calculation's tests built for i386, armhf, ppc64el and s390x, and the
# whole program with its offscreen tests for arm64, run under qemu-user: one
# build directory per architecture below $(BUILD_CROSS) (tools/test-cross).
test-cross: deps
	@tools/install-packages cross
	JOBS=$(JOBS) CMAKE_FLAGS="$(CMAKE_FLAGS)" tools/test-cross $(BUILD_CROSS)

# The README's set-up and make test on a fresh minimal Debian system of
# RELEASE (bookworm, trixie, or forky: Debian testing), made by mmdebstrap in
# $(BUILD_RELEASE)/RELEASE (tools/test-release).
test-release:
	@tools/install-packages release
	JOBS=$(JOBS) tools/test-release $(RELEASE) $(BUILD_RELEASE)/$(RELEASE)

bench: build
	@tools/install-packages bench
	tools/run-benchmarks $(BUILD)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DRECHNER_FUZZ=ON -DRECHNER_WITH_UI=OFF $(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target amount_fuzzer format_fuzzer
	mkdir -p $(BUILD_FUZZ)/corpus $(BUILD_FUZZ)/format-corpus
	$(BUILD_FUZZ)/fuzz/amount_fuzzer -max_total_time=60 -print_final_stats=1 $(BUILD_FUZZ)/corpus fuzz/corpus
	$(BUILD_FUZZ)/fuzz/format_fuzzer -max_len=10 -max_total_time=60 -print_final_stats=1 \
	  $(BUILD_FUZZ)/format-corpus fuzz/format-corpus

screenshot: build
	tools/screenshot $(BUILD)

pictures: build
	cmake --build $(BUILD) --target make_pictures
	$(BUILD)/resources/make_pictures resources resources

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package and its debug symbols, as dpkg-buildpackage builds them,
# in $(BUILD)/package/. What the build needs is debian/control's
# Build-Depends (apt-get build-dep; with DEB_BUILD_OPTIONS=nocheck the build
# profile nocheck, for the install and the build), after [package], what
# apt-get build-dep itself needs.
package: deps-package
	tools/build-package $(BUILD)/package $(if $(filter nocheck,$(DEB_BUILD_OPTIONS)),-Pnocheck)

deps-package:
	@tools/install-packages package
	@tools/install-build-deps

# Debian's own checks of the package in fresh systems of one release (as
# root): the build with its tests, that release's lintian, autopkgtest,
# piuparts (tools/check-debian). RELEASE=trixie for Debian 13, RELEASE=forky
# for testing.
RELEASE ?= bookworm
check-debian: deps-run deps-package
	@tools/install-packages test
	tools/check-debian $(RELEASE) $(BUILD)/debian-$(RELEASE)

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE) $(BUILD_FUZZ) $(BUILD_CROSS) $(BUILD_RELEASE)
