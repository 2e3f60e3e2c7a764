# Two entry points: `make run` builds and starts kalvoro, `make test` builds and runs every test.
# Both install the Debian packages that are missing first.

PACKAGES := cmake ninja-build g++ clang-format git qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev \
            fonts-liberation2 qt6-translations-l10n qt6-qpa-plugins
JOBS ?= $(shell nproc)
RELEASE := build/release
TESTING := build/test
CLANG := build/clang
# The folder the programs start in: brixel saves its tests there, vavizuv reads them there and
# print-outs without a printer land there. Outside build/, so `make clean` never touches them.
WERKMAP ?= $(HOME)/rekenpakket

.PHONY: all deps run test test-clang sweep brixel vavizuv build release-build test-build gallery clean

all: release-build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -eq 0 ] || SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

# The release tree holds the programs and the tools only; the test tree holds everything, with
# sanitizers, and treats warnings as errors.
$(RELEASE)/build.ninja:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF

$(TESTING)/build.ninja:
	cmake -S . -B $(TESTING) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREKEN_SANITIZE=ON -DREKEN_WERROR=ON

$(CLANG)/build.ninja:
	CXX=clang++ cmake -S . -B $(CLANG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREKEN_SANITIZE=ON -DREKEN_WERROR=ON

release-build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

test-build: deps $(TESTING)/build.ninja
	cmake --build $(TESTING) -j $(JOBS)

run: release-build
	mkdir -p "$(WERKMAP)" && cd "$(WERKMAP)" && "$(CURDIR)/$(RELEASE)/apps/kalvoro"

brixel: release-build
	mkdir -p "$(WERKMAP)" && cd "$(WERKMAP)" && "$(CURDIR)/$(RELEASE)/apps/brixel"

vavizuv: release-build
	mkdir -p "$(WERKMAP)" && cd "$(WERKMAP)" && "$(CURDIR)/$(RELEASE)/apps/vavizuv"

test: test-build
	cd $(TESTING) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The test tree's twin built with clang++ (Debian package clang), in build/clang.
test-clang: PACKAGES += clang
test-clang: deps $(CLANG)/build.ninja
	cmake --build $(CLANG) -j $(JOBS)
	cd $(CLANG) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every generator for many seeds (the everyday run sweeps a few).
SWEEP_SEEDS ?= 1000
sweep: test-build
	cd $(TESTING) && QT_QPA_PLATFORM=offscreen REKEN_SWEEP_SEEDS=$(SWEEP_SEEDS) QTEST_FUNCTION_TIMEOUT=3600000 \
	  ctest --output-on-failure -j $(JOBS) -R '^(sweep_|tst_)'

gallery: release-build
	QT_QPA_PLATFORM=offscreen $(RELEASE)/tools/gallery gallery

clean:
	rm -rf build
