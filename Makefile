# The two commands a newcomer needs: `make play` and `make test`.
.PHONY: deps play test test-default test-sanitize bench fuzz screenshots clean

deps:
	@bash scripts/install-deps

build/default/build.ninja: | deps
	cmake --preset default

build/sanitize/build.ninja: | deps
	cmake --preset sanitize

build/release/build.ninja: | deps
	cmake --preset release

# With a display, the game in a window; in a terminal, the game in it; anywhere else (CI, a pipe),
# one headless level with the bot at the keys.
play: deps build/release/build.ninja
	cmake --build --preset release --target zorbel
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/src/app/zorbel --window $(ARGS); \
	elif [ -t 0 ] && [ -t 1 ]; then ./build/release/src/app/zorbel --console $(ARGS); \
	else ./build/release/src/app/zorbel --headless --autoplay --levels 1 $(ARGS); fi

test: deps test-default test-sanitize

test-default: build/default/build.ninja
	cmake --build --preset default
	ctest --preset default

test-sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: deps build/release/build.ninja
	cmake --build --preset release
	bash scripts/run-benchmarks build/release

# Takes the reference screenshots in docs/screenshots/ again from their .input files; a change
# meant to alter a picture commits the new one with it (the tests compare against them).
screenshots: deps build/release/build.ninja
	cmake --build --preset release --target zorbel
	bash scripts/make-screenshots build/release/src/app/zorbel

# Builds the fuzzers and runs each for FUZZ_SECONDS (60) with its token dictionary.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash scripts/run-fuzzers build/fuzz

clean:
	rm -rf build
