#!/usr/bin/env bash
# Fails when a translatable text of the sources is missing from po/zvelm5.pot,
# or (with --translations) when a message of the template has no German translation.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
"$ROOT/scripts/extract-messages.sh" "$TMP/current.pot" >/dev/null
keys() { msgcat --no-wrap "$1" | awk '/^msgctxt /{c=$0; next} /^msgid /{ if ($0 != "msgid \"\"") print c " | " $0; c=""}' | LC_ALL=C sort -u; }
keys "$TMP/current.pot" > "$TMP/current.keys"
keys "$ROOT/po/zvelm5.pot" > "$TMP/template.keys"
LC_ALL=C comm -23 "$TMP/current.keys" "$TMP/template.keys" > "$TMP/missing.keys"
if [ -s "$TMP/missing.keys" ]; then
    echo "Messages missing from po/zvelm5.pot (run scripts/extract-messages.sh):"
    cat "$TMP/missing.keys"
    exit 1
fi
if [ "${1:-}" = "--translations" ]; then
    msgcat --use-first -o "$TMP/de.po" "$ROOT"/po/de/*.po
    msgmerge -q --no-fuzzy-matching -o "$TMP/merged.po" "$TMP/de.po" "$ROOT/po/zvelm5.pot"
    msgattrib --untranslated --no-obsolete "$TMP/merged.po" > "$TMP/untranslated.po"
    # msgfmt leaves fuzzy entries out of the catalog: they are as good as untranslated
    msgattrib --only-fuzzy --no-obsolete "$TMP/merged.po" >> "$TMP/untranslated.po"
    keys "$TMP/untranslated.po" > "$TMP/untranslated.keys"
    if [ -s "$TMP/untranslated.keys" ]; then
        echo "$(wc -l < "$TMP/untranslated.keys") messages have no German translation:"
        head -50 "$TMP/untranslated.keys"
        exit 1
    fi
fi
echo "Messages OK"
