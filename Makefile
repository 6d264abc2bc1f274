# The two README commands: `make run` and `make test`.
# Each installs what is missing from Debian's archive, then configures and builds in build/.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
PACKAGES   := cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev fonts-dejavu-core
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps configure clean

run: build
	./$(BUILD_DIR)/ScrivelOrvo

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

build: configure
	cmake --build $(BUILD_DIR) -j $$(nproc)

configure: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR)
