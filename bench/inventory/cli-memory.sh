#!/usr/bin/env bash
# Time and peak memory of "varnholt-cli stock --json" on the large inventory (20,000 pieces,
# 100,000 parts). Usage: bench/inventory/cli-memory.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-release}
stk=$(mktemp --suffix=.stk)
trap 'rm -f "$stk" "$stk.time"' EXIT
"$build/bench/inventory/bench_inventory" --write-large-stk "$stk"
/usr/bin/time -v "$build/src/cli/varnholt-cli" stock "$stk" --json > /dev/null 2> "$stk.time"
grep -E "Elapsed|Maximum resident" "$stk.time"
