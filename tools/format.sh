#!/usr/bin/env bash
# Formats every tracked C++ file with the tree's .clang-format (./check fails on unformatted code).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
