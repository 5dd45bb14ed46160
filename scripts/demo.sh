#!/usr/bin/env bash
# Builds ZVelm and starts the demo application. Without a display it runs
# offscreen, saves a screenshot and prints its path.
source "$(dirname "$0")/common.sh"
zvelm_ensure_packages
cd "$ZVELM_ROOT"
cmake -S . -B build/demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZVELM_BUILD_TESTS=OFF
cmake --build build/demo -j"$(zvelm_jobs)" --target textpad zvelm_translations
DEMO=build/demo/examples/textpad/textpad
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    SHOT="$ZVELM_ROOT/build/demo/textpad-screenshot.png"
    QT_QPA_PLATFORM=offscreen "$DEMO" --screenshot "$SHOT" "$@"
    echo "Screenshot saved to $SHOT"
else
    exec "$DEMO" "$@"
fi
