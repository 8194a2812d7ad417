#!/bin/bash
# Includes run down the layers, never up or sideways (README, "Layout"):
#   core/      includes core/ only            platform/  includes platform/ only
#   store/     core/, platform/, store/       forms/X/   core/, platform/, store/, forms/X/
#   forms/board/ also the other forms/ folders (the board is made of them)
#   app/       everything above               and only app/ itself, tests and benchmarks include app/.
# Usage: layers.sh SOURCE_DIR. Prints every include that breaks a rule; fails when there is one.
set -u
cd "${1:?usage: layers.sh SOURCE_DIR}" || exit 2
allowed() { # file, included path -> 0 when the include may stand
    local file=$1 inc=$2 layer=${1%%/*} rest=${1#*/}
    local sub=${rest%%/*} top=${2%%/*}
    case $layer in
        core) [ "$top" = core ] ;;
        platform) [ "$top" = platform ] ;;
        store) [[ $top =~ ^(core|platform|store)$ ]] ;;
        forms)
            [[ $top =~ ^(core|platform|store)$ ]] && return 0
            [ "$top" = forms ] || return 1
            local isub=${inc#forms/}; isub=${isub%%/*}
            [ "$sub" = board ] || [ "$isub" = "$sub" ] ;;
        app) [[ $top =~ ^(core|platform|store|forms|app)$ ]] ;;
        *) return 0 ;;
    esac
}
bad=0 checked=0
# One grep over every source ("file:included path"): a sed and a grep per file cost a hundred
# times as long.
while IFS= read -r hit; do
    file=${hit%%:*} inc=${hit#*:}
    [[ $inc == */* ]] || continue
    checked=$((checked + 1))
    if ! allowed "$file" "$inc"; then
        echo "$file includes \"$inc\": ${file%%/*}/ may not include that" >&2
        bad=$((bad + 1))
    fi
done < <(grep -rE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' core platform store forms app |
         sed -nE 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1:\2/p')
# app/ is the top: only tests and benchmarks may include it besides app/ itself.
while IFS= read -r hit; do
    echo "$hit: only app/, tests/ and bench/ include app/" >&2
    bad=$((bad + 1))
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]+"app/' core platform store forms tools 2>/dev/null)
echo "$checked includes checked, $bad against the layers"
[ "$bad" -eq 0 ]
