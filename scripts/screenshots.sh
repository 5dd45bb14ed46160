#!/usr/bin/env bash
# Regenerates the pictures under docs/images from the demo, offscreen.
source "$(dirname "$0")/common.sh"
zvelm_ensure_packages
cd "$ZVELM_ROOT"
cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVELM_BUILD_TESTS=OFF
cmake --build build/demo -j"$(zvelm_jobs)" --target textpad zvelm_translations
SANDBOX="$(mktemp -d)"
trap 'rm -rf "$SANDBOX"' EXIT
# a fresh sandbox, so the pictures show the defaults and not this machine's settings
HOME="$SANDBOX" XDG_CONFIG_HOME="$SANDBOX/config" XDG_DATA_HOME="$SANDBOX/data" XDG_RUNTIME_DIR="$SANDBOX" \
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 build/demo/examples/textpad/textpad --screenshots "$ZVELM_ROOT/docs/images"
