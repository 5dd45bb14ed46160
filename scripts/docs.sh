#!/usr/bin/env bash
# Generates the API reference from the public headers into build/docs/html.
# Fails when Doxygen warns about a public header (an undocumented class or function).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/build/docs"
command -v doxygen >/dev/null || { source "$ROOT/scripts/common.sh"; zvelm_ensure_packages; }
mkdir -p "$OUT"
INPUT=$(find "$ROOT/src" -name '*.h' ! -name '*_p.h' | LC_ALL=C sort | tr '\n' ' ')
sed -e "s|@OUTPUT@|$OUT|g" -e "s|@ROOT@|$ROOT|g" -e "s|@INPUT@|$INPUT|g" "$ROOT/docs/Doxyfile.in" > "$OUT/Doxyfile"
doxygen "$OUT/Doxyfile"
if [ -s "$OUT/warnings.log" ]; then
    echo "Doxygen warnings:"
    cat "$OUT/warnings.log"
    exit 1
fi
echo "API reference: $OUT/html/index.html"
