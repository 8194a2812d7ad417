#!/usr/bin/env bash
# abc2midi.sh <abc2midi> <tune.abc> <tune.mid>
# abc2midi reports a fault in the ABC (a voice longer than the others, a character it does not
# know) as a warning or an error on standard output, writes the MIDI file all the same and exits 0.
# Here any such report fails the build step, naming the file and line, and leaves the last good
# <tune.mid> as it was.
set -uo pipefail
abc2midi=$1 in=$2 out=$3
report=$("$abc2midi" "$in" -o "$out.part" 2>&1)
rc=$?
faults=$(grep -E 'Error|Warning' <<<"$report")
if [ $rc -ne 0 ] || [ -n "$faults" ] || [ ! -s "$out.part" ]; then
    rm -f "$out.part"
    echo "$in: abc2midi found faults (exit $rc):" >&2
    echo "${faults:-$report}" >&2
    exit 1
fi
mv "$out.part" "$out"
