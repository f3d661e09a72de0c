#!/usr/bin/env bash
# Runs the benchmarks that guard the hot code (rules, search, frame loop, table, saved data)
# and prints one dated Markdown table row per figure, ready for docs/MEASUREMENTS.md.
#
#   bench/measure.sh [BUILD_DIR] [CORE]
#
# BUILD_DIR defaults to build/release; every benchmark is pinned to CORE (default: the
# last core) so runs on one machine compare. Times depend on the machine's load: paste the
# load average printed first next to the rows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
core="${2:-$(($(nproc) - 1))}"
command -v python3 >/dev/null || { echo "measure.sh needs python3" >&2; exit 2; }
[ -x "$build/bench/rules/rules_bench" ] || { echo "no benchmarks in $build; run scripts/build release" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
VESKO_DATA_DIR="$(mktemp -d)"
export VESKO_DATA_DIR
trap 'rm -rf "$VESKO_DATA_DIR"' EXIT

# Picks the named counter or the CPU time from a benchmark's JSON: the median aggregate
# when the benchmark repeats itself, else its one run.
pick='
import datetime, json, sys
label, field, unit, command = sys.argv[1:5]
runs = json.load(sys.stdin)["benchmarks"]
medians = [r for r in runs if r.get("aggregate_name") == "median"]
run = (medians or [r for r in runs if r.get("run_type") != "aggregate"])[0]
value = run[field]
if field == "cpu_time":
    value = "{:,.2f} {}".format(value, run["time_unit"])
elif unit == "ms per frame":
    value = f"{value * 1e3:.4f} ms"
elif unit == "ms":
    value = f"{value:.3f} ms"
elif unit == "MB":
    value = f"{value / 1e6:.4f} MB"
else:
    value = f"{value:,.0f} {unit}"
print(f"| {datetime.date.today()} | {label} | {value} | `taskset -c N {command}` |")
'

row() {
  local label="$1" binary="$2" filter="$3" field="$4" unit="$5"
  taskset -c "$core" "$build/$binary" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null |
    python3 -c "$pick" "$label" "$field" "$unit" "$binary --benchmark_filter=$filter"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), core $core"
echo "| date | figure | value | command |"
echo "|---|---|---|---|"
row "random play-out, median CPU time" bench/rules/rules_bench '^BM_RandomPlayout$' cpu_time ""
row "copy of a state" bench/rules/rules_bench '^BM_CopyState$' cpu_time ""
row "legal actions of a fresh deal" bench/rules/rules_bench '^BM_FindActionsFreshDeal$' cpu_time ""
row "1000-iteration search, one thread" bench/search/bench_search 'BM_Search1000FromFreshDeal' iterations_per_second it/s
row "honest 1000-iteration search, one thread" bench/search/bench_search 'BM_FairSearch1000FromFreshDeal' iterations_per_second it/s
row "peak heap of a 1000-iteration search, worst of 20" bench/search/bench_search 'BM_Search1000PeakMemory/fair:0' peak_bytes_max MB
row "headless frame, 300 moving sprites" bench/platform/bench_platform 'BM_HeadlessFrameStep' cpu_time ""
row "quiet frame, 300 still sprites" bench/platform/bench_platform 'BM_QuietFrameStep' cpu_time ""
row "frame of the deal, headless" bench/table/bench_table 'BM_DealFrame/gl:0' per_frame "ms per frame"
row "longest frame of a whole game, main-thread CPU" bench/table/bench_table 'BM_WholeGameLongestFrame' longest_cpu_ms ms
row "saved game written after a move" bench/app/bench_app 'SaveGameAfterMove' cpu_time ""
