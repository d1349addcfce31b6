# A thin front for the CMake presets. Each target first installs the Debian packages that are missing.

PACKAGES := g++ cmake ninja-build ccache mold pkg-config clang-format clang-tidy-16 imagemagick \
            qt6-base-dev qt6-svg-dev qt6-webengine-dev libqt6webenginecore6-bin qt6-qpa-plugins libgl-dev \
            nlohmann-json3-dev libjson-c-dev libcpp-httplib-dev libssl-dev ca-certificates libgtest-dev libgmock-dev libbenchmark-dev \
            fontconfig fonts-noto-cjk fonts-noto-color-emoji fonts-material-design-icons-iconfont \
            xvfb xauth xdotool openssl
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run build bench measure test soak packages checked format tidy screenshots

run: build  # ARGS="--locale ko" passes options
	build/bin/rovido $(ARGS)

build: build/release/build.ninja
	cmake --build --preset release

bench: build/release/build.ninja  # what the app prints meanwhile goes to the log
	cmake --build --preset release --target rovido-bench
	build/bin/rovido-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving 2>build/bench.log

measure: build/release/build.ninja
	cmake --build --preset release --target rovido rovido-empty-window
	tools/measure

test: checked
	tools/check-style
	ctest --preset checked --parallel $(shell nproc)

soak: build/checked/build.ninja
	cmake --build --preset checked --target rovido-drive
	tools/soak build/checked/bin/rovido-drive

checked: build/checked/build.ninja
	cmake --build --preset checked

format: packages
	tools/check-style --mend

tidy: build/dev/build.ninja
	run-clang-tidy-16 -quiet -p build/dev '^$(CURDIR)/(src|sample-server|tools)/'

screenshots: build
	tools/screenshots

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*

packages:
	@missing=$$(for package in $(PACKAGES); do \
	  dpkg-query -W -f '$${db:Status-Status}' $$package 2>/dev/null | grep -qx installed || echo $$package; done); \
	if [ -n "$$missing" ]; then \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi
