# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
SAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PORTABLE_BUILD ?= build-portable
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test test-fast test-sanitized bench bench-smoke fuzz format-check package package-check test-portable clean

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program, db.mdb beside it and the command-line tool only; the tests and benchmarks wait for `make test`.
run: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target fenwold fenwold-cli fenwold_db
	$(abspath $(BUILD))/bin/fenwold

# Every test: the suite, the suite again under ASan and UBSan, each benchmark once, the layout check.
test: test-fast test-sanitized bench-smoke format-check

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitized: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFENWOLD_SANITIZE=ON -DFENWOLD_BENCH=OFF
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

# The Debian package fenwold_VERSION_ARCH.deb in $(BUILD), its Depends from dpkg-shlibdeps.
package: build
	cd $(BUILD) && cpack -G DEB

# The package checked without installing it: lintian, then both programs run from it unpacked.
package-check: package
	./scripts/check-package.sh $(BUILD)

# The folder listing of other systems (std::filesystem) on Linux, under the tests that read projects and forms.
PORTABLE_TESTS = tst_projectforms tst_formimport tst_importform tst_examples tst_clicommands
test-portable: deps
	cmake -S . -B $(PORTABLE_BUILD) $(CMAKE_FLAGS) -DFENWOLD_PORTABLE_LISTING=ON -DFENWOLD_BENCH=OFF
	cmake --build $(PORTABLE_BUILD) -j $(JOBS) --target $(PORTABLE_TESTS)
	cd $(PORTABLE_BUILD) && ctest --output-on-failure -j $(JOBS) -R '^($(subst $(eval) ,|,$(PORTABLE_TESTS)))$$'

bench: build
	./bench/run.sh $(BUILD)

bench-smoke: build
	./bench/run.sh $(BUILD) --smoke

fuzz: deps
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format-check:
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(PORTABLE_BUILD)
