#!/usr/bin/env bash
# Peak memory and time of "varnholt-cli allocate" reading large member lists of several shapes,
# against the bound of 10 x the file size + 60 MB; exits 1 when a shape goes over it.
# Usage: bench/allocation/cli-input-memory.sh [BUILD_DIR] [MEGABYTES] [SHAPE...]
# Shapes: tiny (",1,0" rows), crlf (",1,0\r\n"), real ("A1,3000,2"), zero ("A1,3000,0"),
# marks (300-character marks), quoted (quoted marks with doubled quotes), blank (empty lines),
# tsv (tab-separated tiny rows), len (.len member rows), lenstock (.len stock-length rows).
set -euo pipefail
build=${1:-build-release}
megabytes=${2:-100}
shift $(( $# > 2 ? 2 : $# ))
shapes=("$@")
if [ ${#shapes[@]} -eq 0 ]; then
  shapes=(tiny crlf real zero marks quoted blank tsv len lenstock)
fi
cli="$build/src/cli/varnholt-cli"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
over=0
bytes=$(( megabytes * 1024 * 1024 ))

# Repeats one line (given without its newline) to `bytes` bytes.
repeat_line() {
  perl -e 'my ($line, $bytes) = @ARGV; my $block = $line x (65536 / length($line) + 1);
    my $left = $bytes; while ($left > 0) { my $n = $left < length($block) ? $left : length($block);
    print substr($block, 0, $n); $left -= $n; }' "$1" "$bytes"
}

# One .len row (three records of UTF-16LE text) repeated to `bytes` bytes, then one stock-length row.
len_rows() {
  perl -e 'use Encode; my ($bytes, @cells) = @ARGV;
    sub rec { my $t = encode("UTF-16LE", decode("UTF-8", $_[0])); pack("V", length($t)) . $t }
    my $row = join("", map { rec($_) } @cells); my $block = $row x (65536 / length($row) + 1);
    my $count = int($bytes / length($row)); my $rows_per_block = int(length($block) / length($row));
    binmode STDOUT; while ($count > 0) { my $n = $count < $rows_per_block ? $count : $rows_per_block;
    print substr($block, 0, $n * length($row)); $count -= $n; }
    print rec("定尺サイズ"), rec("自由設定"), rec("6000");' "$bytes" "$@"
}

for shape in "${shapes[@]}"; do
  file="$dir/$shape.csv"
  case $shape in
  tiny) repeat_line $',1,0\n' > "$file" ;;
  crlf) repeat_line $',1,0\r\n' > "$file" ;;
  real) repeat_line $'A1,3000,2\n' > "$file" ;;
  zero) repeat_line $'A1,3000,0\n' > "$file" ;;
  marks) repeat_line "$(printf 'M%.0s' {1..300}),3000,0"$'\n' > "$file" ;;
  quoted) repeat_line $'"A""B,C",3000,0\n' > "$file" ;;
  blank) repeat_line $'\n' > "$file" ;;
  tsv) repeat_line $'\t1\t0\n' > "$file" ;;
  len) file="$dir/$shape.len"; len_rows "" "1" "0" > "$file" ;;
  lenstock) file="$dir/$shape.len"; len_rows "定尺サイズ" "自由設定" "6000" > "$file" ;;
  *) echo "unknown shape: $shape" >&2; exit 1 ;;
  esac
  size=$(stat -c %s "$file")
  /usr/bin/time -v "$cli" allocate "$file" --stock 6 > /dev/null 2> "$dir/time" || true
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time")
  elapsed=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time")
  bound=$(( (10 * size + 60 * 1024 * 1024) / 1024 ))
  verdict=ok
  [ "$peak" -lt "$bound" ] || { verdict=OVER; over=1; }
  printf '%-9s %5d MB file  peak %5d MB  bound %5d MB  %-4s  %s\n' "$shape" $(( size / 1048576 )) \
    $(( peak / 1024 )) $(( bound / 1024 )) "$verdict" "$elapsed"
  rm -f "$file"
done
exit $over
