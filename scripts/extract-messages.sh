#!/usr/bin/env bash
# Extracts every translatable message of the library into a gettext template.
# Usage: scripts/extract-messages.sh [output.pot]   (default: po/zvelm5.pot)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$ROOT/po/zvelm5.pot}"
cd "$ROOT"
mapfile -t SOURCES < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
TMP="$(mktemp)"
trap 'rm -f "$TMP" "$TMP.rc" "$TMP.tables"' EXIT
xgettext --from-code=UTF-8 -C --qt --package-name=zvelm5 --package-version=5.110.0 \
    --msgid-bugs-address=https://bugs.zvelm.org \
    --no-location --sort-output --add-comments=i18n \
    --keyword= --keyword=zi18nd:2 --keyword=zi18ndc:2c,3 --keyword=zi18ndcp:2c,3,4 --keyword=zi18ndp:2,3 \
    --keyword=zi18n:1 --keyword=zi18nc:1c,2 --keyword=zi18np:1,2 --keyword=zi18ncp:1c,2,3 \
    --keyword=ZI18ND_NOOP:2 --keyword=ZI18NDC_NOOP:2c,3 \
    -o "$TMP" "${SOURCES[@]}"
# texts kept in static tables and translated through a pointer
python3 "$ROOT/scripts/extract-table-messages.py" "$ROOT" > "$TMP.tables"
msgcat --use-first --sort-output -o "$TMP" "$TMP" "$TMP.tables"
# texts of the built-in documents (menu titles) are translated in the library's domain too
if compgen -G "src/*/*.rc" >/dev/null; then
    python3 "$ROOT/scripts/extract-rc-messages.py" src/*/*.rc > "$TMP.rc"
    msgcat --use-first --sort-output -o "$TMP" "$TMP" "$TMP.rc"
fi
# the creation date changes on every run; keep the template stable
sed -i '/^"POT-Creation-Date:/d' "$TMP"
mv "$TMP" "$OUT"
echo "Wrote $OUT"
