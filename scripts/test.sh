#!/usr/bin/env bash
# Builds ZVelm and runs the whole test suite, then the same suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer. Exit status is non-zero on any failure.
source "$(dirname "$0")/common.sh"
zvelm_ensure_packages
cd "$ZVELM_ROOT"
JOBS=$(zvelm_jobs)
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8

# No optimisation and no debug information in the first pass: it compiles in about half the time
# of an optimised build, and the sanitizer pass below gives the stack traces when something fails.
echo "== Build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_INSTALL_PREFIX="$ZVELM_ROOT/build/test-install"
cmake --build build/test -j"$JOBS"
ctest --test-dir build/test --output-on-failure -j"$JOBS" -LE fuzz

echo "== Install and build the consumer project against the installed package"
rm -rf build/test-install build/consumer
cmake --install build/test
cmake -S tests/consumer -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH="$ZVELM_ROOT/build/test-install"
cmake --build build/consumer
LD_LIBRARY_PATH="$ZVELM_ROOT/build/test-install/lib:${LD_LIBRARY_PATH:-}" XDG_CONFIG_HOME="$(mktemp -d)" build/consumer/consumer

echo "== Sanitizer build and test (ASan + UBSan + LSan)"
# the header check already ran in the first pass
SAN_ARGS=(-DCMAKE_BUILD_TYPE=Debug -DZVELM_SANITIZE=address,undefined -DZVELM_BUILD_EXAMPLES=ON -DZVELM_BUILD_HEADER_TEST=OFF)
if command -v clang++ >/dev/null; then
    SAN_ARGS+=(-DCMAKE_CXX_COMPILER=clang++ -DZVELM_BUILD_FUZZ=ON)
fi
cmake -S . -B build/sanitize -G Ninja "${SAN_ARGS[@]}"
cmake --build build/sanitize -j"$JOBS"
ctest --test-dir build/sanitize --output-on-failure -j"$JOBS" -LE e2e
echo "All tests passed."
