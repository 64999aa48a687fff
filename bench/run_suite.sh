#!/usr/bin/env bash
# The whole suite inside one X session (scripts/bench starts it):
#   run_suite.sh BUILD_DIR GROWTH_SVG
# Each program adds its rows, verdicts made, to one file; the table is printed however the
# run ends, with the rows measured so far, and a row that fails beyond doubt fails the run.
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

load_at_start=$(cut -d' ' -f1 /proc/loadavg)
trap 'status=$?; "$bin/bench_table" "$rows" "$load_at_start" || status=1; exit "$status"' EXIT

echo "paint, hover, drag and growth (in process, ours and the baseline in alternating rounds)..." >&2
"$bin/korva_bench" --rows="$rows" --growth="$out/growth.txt" \
  --benchmark_out="$out/benchmark.json" --benchmark_out_format=json > "$out/benchmark.txt"

echo "start-up (whole processes, 21 rounds of one run each)..." >&2
"$bin/process_figures" --rows="$rows" startup 21 "$bin/korva_first_frame" -- "$bin/bare_first_frame"

echo "memory (a minute of scripted use each)..." >&2
"$bin/process_figures" --rows="$rows" memory "$bin/korva_scripted_use" -- "$bin/bare_scripted_use"

echo "idle (10 seconds)..." >&2
"$bin/process_figures" --rows="$rows" idle 10 "$build/korva" -- "$bin/bare_first_frame" --stay

if "$here/growth_plot.sh" "$out/growth.txt" "$plot"; then
  echo "(details: $out/benchmark.txt; growth plot: $plot)" >&2
else
  echo "(details: $out/benchmark.txt; the growth plot could not be drawn)" >&2
fi
