#!/usr/bin/env bash
# Runs one share of a Qt Test program, so that a long table of rows can run as several ctest
# tests side by side. The program lists its test functions and data rows (-datatags); share K of
# N takes every Nth entry of that list, starting at the Kth (from 0). The N shares together run
# every row exactly once, rows added later included.
# Usage: qtest_share.sh K N PROGRAM
set -euo pipefail
k=$1 n=$2 program=$3
listing=$("$program" -datatags)
selected=()
i=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    read -r _class function tag <<<"$line"
    if [[ $tag == *__global__* ]]; then
        echo "qtest_share.sh: $program has global data rows, which this script does not divide" >&2
        exit 1
    fi
    if (( i % n == k )); then
        selected+=("$function${tag:+:$tag}")
    fi
    i=$((i + 1))
done <<<"$listing"
if [ "${#selected[@]}" -eq 0 ]; then
    echo "qtest_share.sh: share $k of $n of $program is empty ($i entries)" >&2
    exit 1
fi
exec "$program" "${selected[@]}"
