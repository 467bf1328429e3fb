# The two commands a newcomer needs: `make play` and `make test`.
.PHONY: deps play test test-default test-sanitize test-web web serve bench fuzz screenshots clean

deps:
	@bash scripts/install-deps

build/default/build.ninja: | deps
	cmake --preset default

build/sanitize/build.ninja: | deps
	cmake --preset sanitize

build/release/build.ninja: | deps
	cmake --preset release

build/web-cmake/build.ninja: | deps
	cmake --preset web

# With a display, the game in a window; in a terminal, the game in it; anywhere else (CI, a pipe),
# one headless level with the bot at the keys.
play: deps build/release/build.ninja
	cmake --build --preset release --target zorbel
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./build/release/src/app/zorbel --window $(ARGS); \
	elif [ -t 0 ] && [ -t 1 ]; then ./build/release/src/app/zorbel --console $(ARGS); \
	else ./build/release/src/app/zorbel --headless --autoplay --levels 1 $(ARGS); fi

test: deps test-default test-sanitize test-web

test-default: build/default/build.ninja
	cmake --build --preset default
	ctest --preset default

test-sanitize: build/sanitize/build.ninja
	cmake --build --preset sanitize
	ctest --preset sanitize

# The game for a phone's browser, in build/web/ (emscripten; the size of each piece is printed).
web: deps build/web-cmake/build.ninja
	cmake --build --preset web

# Serves build/web/ on 127.0.0.1:8000; HOST=0.0.0.0 TLS=1 for a phone on the network (https,
# with a self-signed certificate made by openssl on first use; README says how to trust it).
HOST ?= 127.0.0.1
PORT ?= 8000
serve: web
	python3 scripts/serve-web.py --dir build/web --host $(HOST) --port $(PORT) $(if $(filter 1 yes true,$(TLS)),--tls)

# The browser build played in headless Chromium (tests/web/, puppeteer-core from its lockfile).
test-web: web
	cd tests/web && node --test --test-concurrency=1

bench: deps build/release/build.ninja web
	cmake --build --preset release
	bash scripts/run-benchmarks build/release
	node bench/web/bench-web.js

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
