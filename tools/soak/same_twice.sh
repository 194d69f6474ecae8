#!/usr/bin/env bash
# The same seed plays the same game: two runs print the same counts, digests and summary.
#   same_twice.sh SOAK [SOAK OPTIONS]
set -euo pipefail
soak=$1
shift
first=$("$soak" "$@")
second=$("$soak" "$@")
if [ "$first" != "$second" ]; then
    diff <(echo "$first") <(echo "$second") || true
    echo "two runs of: soak $* differ"
    exit 1
fi
echo "$first"
