#!/bin/bash
# Every translation is complete: lupdate run over the sources (on a copy of each .ts file) finds
# no text without its translation, none unfinished and none that the sources no longer have
# (vanished or obsolete); lrelease then reports every text finished.
# Usage: translations.sh SOURCE_DIR [QT_BIN_DIR]
set -euo pipefail
src=${1:?usage: translations.sh SOURCE_DIR [QT_BIN_DIR]}
bin=${2:-/usr/lib/qt6/bin}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$src"
bad=0
for ts in translations/tarvik_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$bin/lupdate" -silent -I . -locations none -source-language nl core platform store forms app -ts "$copy"
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    left=$(grep -cE 'type="(vanished|obsolete)"' "$copy" || true)
    empty=$(grep -cE '<(translation|numerusform)>[[:space:]]*</(translation|numerusform)>|<translation/>' "$copy" || true)
    report=$("$bin/lrelease" "$copy" -qm "$work/check.qm" | grep -i 'generated' || true)
    echo "$ts: $report; unfinished or new $unfinished, left over $left, empty $empty"
    if [ "$unfinished" -gt 0 ] || [ "$left" -gt 0 ] || [ "$empty" -gt 0 ]; then
        bad=1
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -E '<source>|<translation' | head -20
    fi
done
[ "$bad" -eq 0 ] || echo "Bring the files up to date with: cmake --build <build dir> --target update_translations, then translate what is new." >&2
[ "$bad" -eq 0 ]
