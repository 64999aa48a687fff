#!/usr/bin/env bash
# The whole suite inside one X session (scripts/bench starts it):
#   run_suite.sh BUILD_DIR GROWTH_SVG
# The table is printed however the run ends, with the rows measured so far.
set -euo pipefail
build=$1
plot=$2
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/bench
out=$build/bench-results
mkdir -p "$out"
rows=$out/rows.tsv
: > "$rows"
cd "$out"  # anything the programs write stays out of the source tree

table() {
  printf '| figure | ours | baseline | ratio | target | result |\n|---|---|---|---|---|---|\n'
  awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }' "$rows"
}
trap table EXIT
# startup_ratio, memory_ratio, idle_cpu_percent: the targets kept with the others.
source <("$bin/bench_targets")

row() { printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$@" >> "$rows"; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "pass" : "FAIL" }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "paint, hover, drag and growth (in process)..." >&2
"$bin/korva_bench" --rows="$rows" --growth="$out/growth.txt" \
  --benchmark_out="$out/benchmark.json" --benchmark_out_format=json > "$out/benchmark.txt"

echo "start-up (whole processes, 21 runs each, alternating)..." >&2
read -r ours bare _ _ < <("$bin/process_timer" 21 "$bin/korva_first_frame" -- "$bin/bare_first_frame")
r=$(ratio "$ours" "$bare")
row "start-up to first swapped frame" "$(awk -v s="$ours" 'BEGIN { printf "%.1f ms", s * 1000 }')" \
  "$(awk -v s="$bare" 'BEGIN { printf "%.1f ms", s * 1000 }')" "$r" "<= $startup_ratio" "$(verdict "$r" "$startup_ratio")"

echo "memory (a minute of scripted use each)..." >&2
read -r _ _ ours bare < <("$bin/process_timer" 1 "$bin/korva_scripted_use" -- "$bin/bare_scripted_use")
r=$(ratio "$ours" "$bare")
row "peak memory after a minute of use" "$((ours / 1024)) MiB" "$((bare / 1024)) MiB" "$r" "<= $memory_ratio" "$(verdict "$r" "$memory_ratio")"

echo "idle (10 seconds)..." >&2
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
"$build/korva" 2>/dev/null & korva=$!
"$bin/bare_first_frame" --stay 2>/dev/null & bare=$!
# Shown and settled: neither has used any CPU for half a second.
for _ in $(seq 40); do
  a=$(( $(cpu_ticks $korva) + $(cpu_ticks $bare) )); sleep 0.5
  [ "$a" -eq $(( $(cpu_ticks $korva) + $(cpu_ticks $bare) )) ] && break
done
k0=$(cpu_ticks $korva); b0=$(cpu_ticks $bare); sleep 10
k1=$(cpu_ticks $korva); b1=$(cpu_ticks $bare)
kill $korva $bare; wait $korva $bare 2>/dev/null || true
hz=$(getconf CLK_TCK)
ours=$(awk -v t=$((k1 - k0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
bare=$(awk -v t=$((b1 - b0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')
row "idle CPU over 10 s" "$ours % of a core" "$bare % of a core" "-" "< $idle_cpu_percent %" \
  "$(awk -v v="$ours" -v t="$idle_cpu_percent" 'BEGIN { print (v < t) ? "pass" : "FAIL" }')"

if "$here/growth_plot.sh" "$out/growth.txt" "$plot"; then
  echo "(details: $out/benchmark.txt; growth plot: $plot)" >&2
else
  echo "(details: $out/benchmark.txt; the growth plot could not be drawn)" >&2
fi
