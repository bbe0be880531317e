#!/usr/bin/env bash
# Wall time of "varnholt-cli allocate --optimal" on a list of 1,000,000 rows (one piece each, 300
# to 5495 mm) against the same run without --optimal, for time limits 0.1, 1 and 10 s and one or
# three candidates (and the mix of three at 0.1 s). The command should take about the limit, or the plain run where reading and
# printing alone take longer. Usage: bench/allocation/cli-time-limit.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-rel}
cli="$build/src/cli/varnholt-cli"
csv=$(mktemp --suffix=.csv)
trap 'rm -f "$csv" "$csv.time"' EXIT
python3 - "$csv" <<'PY'
import random, sys
r = random.Random(7)
with open(sys.argv[1], "w") as f:
    f.write("mark,length_mm,quantity\n")
    for i in range(1000000):
        f.write("M%d,%d,1\n" % (i + 1, r.randrange(300, 5500, 5)))
PY
run() {
  /usr/bin/time -f "%e s" -o "$csv.time" "$cli" allocate "$csv" "$@" > /dev/null
  printf '%-44s %s\n' "$*" "$(cat "$csv.time")"
}
for stock in 6 6,8,10; do
  run --stock "$stock"
  for limit in 0.1 1 10; do
    run --stock "$stock" --optimal --time-limit "$limit"
  done
done
run --stock 6,8,10 --optimal --mixed --time-limit 0.1
