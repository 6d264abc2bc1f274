# The two README commands: `make run` and `make test`.
# Each installs what is missing from Debian's archive, then configures and builds in build/.

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
# Warnings are errors where we test (`make test`, CI), not where a user just builds to run.
WERROR     ?= OFF
PACKAGES   := cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev fonts-dejavu-core fonts-wqy-microhei locales
# The users run Russian desktops: the suite runs in the C locale and again under ru_RU.UTF-8,
# which is compiled into the build folder when the system has not generated it.
RU_SYSTEM  := $(shell locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8' && echo yes)
RU_ENV     := LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 $(if $(RU_SYSTEM),,LOCPATH=$(abspath $(BUILD_DIR))/locale)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps configure clean ru-locale

run: build
	./$(BUILD_DIR)/ScrivelOrvo

test: WERROR = ON

test: build ru-locale
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)
	@echo "The suite again under ru_RU.UTF-8:"
	cd $(BUILD_DIR) && $(RU_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $$(nproc)

ru-locale: deps
ifeq ($(RU_SYSTEM),)
	@[ -d $(BUILD_DIR)/locale/ru_RU.UTF-8 ] || { mkdir -p $(BUILD_DIR)/locale && \
		localedef -i ru_RU -f UTF-8 $(BUILD_DIR)/locale/ru_RU.UTF-8; }
endif
	@# Without the locale the second run would quietly be a C-locale run.
	@$(RU_ENV) locale -k decimal_point 2>&1 | grep -qx 'decimal_point=","' || \
		{ echo "ru_RU.UTF-8 cannot be used" >&2; exit 1; }

build: configure
	cmake --build $(BUILD_DIR) -j $$(nproc)

configure: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] && grep -qx 'ORVO_WERROR:BOOL=$(WERROR)' $(BUILD_DIR)/CMakeCache.txt || \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DORVO_WERROR=$(WERROR)

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing:" $$missing; \
		$(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR)

# Further checks: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
# with leak detection (g++, the project's compiler), and the libFuzzer targets in
# tests/fuzz/, built with clang (`make fuzz` fuzzes each for FUZZ_TIME seconds; `make fuzz-regress`
# runs each over its checked-in corpus once).
CLANG_PACKAGES := clang-14 libclang-rt-14-dev
SANITIZE_DIR   ?= build-sanitize
FUZZ_DIR       ?= build-fuzz
FUZZ_TIME      ?= 60
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Test discovery runs the test programs at build time, so these hold for the build as well.
SANITIZE_ENV   := QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 \
                  LSAN_OPTIONS=print_suppressions=0 \
                  UBSAN_OPTIONS=print_stacktrace=1
FUZZ_TARGETS   := element_reader_fuzz path_reader_fuzz generation_fuzz settings_fuzz code_page_fuzz \
                  editor_text_fuzz history_page_fuzz

.PHONY: clang-deps sanitize fuzz-build fuzz fuzz-regress

clang-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) $(CLANG_PACKAGES)"

sanitize: deps
	@[ -f $(SANITIZE_DIR)/CMakeCache.txt ] || cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="-O1 $(SANITIZE_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $$(nproc)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $$(nproc)

fuzz-build: clang-deps
	@[ -f $(FUZZ_DIR)/CMakeCache.txt ] || cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++-14 -DORVO_FUZZ=ON \
		-DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
	cmake --build $(FUZZ_DIR) -j $$(nproc) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	tests/fuzz/run fuzz $(FUZZ_DIR) $(FUZZ_TIME)

fuzz-regress: fuzz-build
	tests/fuzz/run regress $(FUZZ_DIR)

# One style for the whole tree (.clang-format), with Debian 12's clang-format 14: `make format`
# rewrites the files, `make format-check` (run by CI) fails on any difference.
CLANG_FORMAT := clang-format-14
SOURCES       = $(shell find app bench editor gamedata platform tests -name '*.cpp' -o -name '*.h' | sort)

.PHONY: format format-check format-deps

format-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(CLANG_FORMAT)"

format: format-deps
	@$(CLANG_FORMAT) -i $(SOURCES) && echo "$(words $(SOURCES)) files formatted"

format-check: format-deps
	@[ -n "$(SOURCES)" ] || { echo "no sources found" >&2; exit 1; }
	@$(CLANG_FORMAT) --dry-run --Werror $(SOURCES) && echo "$(words $(SOURCES)) files follow .clang-format"
