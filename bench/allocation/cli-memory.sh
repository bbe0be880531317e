#!/usr/bin/env bash
# Peak memory and time of "varnholt-cli allocate" on the large job (about 100,000 pieces,
# 14 candidates from 6 to 13 m, kerf 2). Usage: bench/allocation/cli-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-release}
csv=$(mktemp --suffix=.csv)
trap 'rm -f "$csv"' EXIT
"$build/bench/allocation/bench_allocation" --write-large-csv "$csv"
/usr/bin/time -v "$build/src/cli/varnholt-cli" allocate "$csv" \
  --stock 13,12,11.5,11,10.5,10,9.5,9,8.5,8,7.5,7,6.5,6 --json > /dev/null 2> "$csv.time" || true
grep -E "Elapsed|Maximum resident" "$csv.time"
rm -f "$csv.time"
