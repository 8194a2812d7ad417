#!/bin/bash
# copy_if_missing.sh FROM TO: copies FROM to TO only when TO does not exist yet, so that a
# player's scores are never overwritten by a build. A TO that is a link, or anything else
# than a plain file, is an error and is left as it is.
set -euo pipefail
from=$1
to=$2
if [[ -L $to ]]; then
    echo "copy_if_missing: $to is a link; not following it" >&2
    exit 1
fi
if [[ -e $to ]]; then
    [[ -f $to ]] && exit 0
    echo "copy_if_missing: $to exists and is no file" >&2
    exit 1
fi
# noclobber: the file is made with O_EXCL, so one that appeared meanwhile is not overwritten.
set -o noclobber
if ! cat -- "$from" >"$to"; then
    echo "copy_if_missing: cannot make $to" >&2
    exit 1
fi
