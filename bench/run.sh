#!/usr/bin/env bash
# Builds the optimised tree, runs the benchmarks, times the command against
# the peer tools, and writes bench/results.md.
#
#   bench/run.sh                 # everything (about two minutes)
#   REPETITIONS=5 bench/run.sh   # fewer repetitions of every benchmark
#   BUILD=build-bench bench/run.sh
#   BEFORE=main bench/run.sh     # also times that revision's `quarnex --json`
#                                # in the same rounds, as "before"
#   BEFORE=main BEFORE_BUILD=dir bench/run.sh
#                                # the same with that revision already built
#                                # in dir
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
. ./cmake/ensure-deps.sh
ensure_test_deps >&2
# Timing and counting tools (the peer tools are run for timing only).
_quarnex_apt hyperfine cpuid cpuidtool jq strace time valgrind python3 >&2 || true

build="${BUILD:-build-bench}"
repetitions="${REPETITIONS:-9}"
min_time="${MIN_TIME:-0.05}"
runs="${RUNS:-300}"
out="$build/bench-results"
mkdir -p "$out"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target quarnex_bench quarnex_cli quarnex_shared tolm quarnex_load_host \
  quarnex_prescribed_calls quarnex_command_trace >/dev/null

quarnex="$build/quarnex"
"$quarnex" --raw >"$out/this-machine.txt"

# The command of another revision, built from a detached checkout of it.
before_command=""
before_revision=""
if [ -n "${BEFORE:-}" ] && [ -n "${BEFORE_BUILD:-}" ]; then
  before_revision=$(git rev-parse --short "$BEFORE")
  before_command="$BEFORE_BUILD/quarnex --json"
elif [ -n "${BEFORE:-}" ]; then
  before_revision=$(git rev-parse --short "$BEFORE")
  before_tree="$here/$build/before-tree"
  rm -rf "$before_tree"
  git worktree prune
  git worktree add --detach "$before_tree" "$before_revision" >/dev/null 2>&1
  cmake -S "$before_tree" -B "$build/before" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build/before" -j2 --target quarnex_cli tolm >/dev/null
  git worktree remove --force "$before_tree"
  before_command="$build/before/quarnex --json"
fi

echo "== benchmarks ($repetitions repetitions)" >&2
QUARNEX_BENCH_MACHINE="$out/this-machine.txt" "$build/quarnex_bench" \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_min_time="$min_time" --benchmark_enable_random_interleaving=true \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json >"$out/bench.txt"

echo "== the command against the peer tools" >&2
# The command's prescribed calls, from the counts of -1, 0 and 1 to 36.
sum_counter() {
  jq "[.benchmarks[] | select(.aggregate_name == \"median\") |
       select(.run_name | test(\"^BM_(FirmwareProbe|NativeDetection|Query/[0-9]+(/manual_time)?)$\")) | .$1 // 0] | add" "$out/bench.json"
}
prescribed_affinity=$(sum_counter affinity)
prescribed_cpuid=$(sum_counter cpuid)
prescribed_walk=$(jq '[.benchmarks[] | select(.run_name == "BM_NativeDetection" and .aggregate_name == "median") | .sleeps][0] // 0' "$out/bench.json")
# Code -1 loads the hardware-access component the command finds beside it
# and asks it for the firmware's 64 KB: so does the floor.
floor="$build/quarnex_prescribed_calls --component $build/libtolm.so.1"
prescribed="$floor $prescribed_affinity $prescribed_cpuid $prescribed_walk"
prescribed_topology="$floor --topology $prescribed_affinity $prescribed_cpuid $prescribed_walk"
# The same without the component, for comparison with the floor of earlier
# results.
prescribed_topology_bare="$build/quarnex_prescribed_calls --topology $prescribed_affinity $prescribed_cpuid $prescribed_walk"
# What the command executes beyond the library's calls, per leaf, on the
# simulated copy of this machine; the leaves it reads on one processor alone
# (the product line, the flags, the caches) are added to the floor's CPUID
# instructions for the floor of the whole identification.
"$build/quarnex_command_trace" "$out/this-machine.txt" >"$out/leaves.json"
identification_leaves=$(jq '[.leaves[] | select(.processors == 1) | .executions] | add // 0' "$out/leaves.json")
prescribed_identification="$floor --topology $prescribed_affinity $((prescribed_cpuid + identification_leaves)) $prescribed_walk"
# `true` is the cost of starting a process at all, for comparison.
peers=("$quarnex --json")
missing="{}"
add_peer() {  # command, the program it needs, why it may be missing
  if command -v "$2" >/dev/null 2>&1; then
    peers+=("$1")
  else
    missing=$(jq -c --arg k "$1" --arg v "$3" '. + {($k): $v}' <<<"$missing")
  fi
}
# cpuid without -1 walks every logical processor, as the command's
# responding-processor walk does; cpuid_tool is libcpuid's (Debian: cpuidtool).
add_peer "cpuid" cpuid "Debian package cpuid not installed"
add_peer "cpuid -1" cpuid "Debian package cpuid not installed"
add_peer "cpuid_tool --all" cpuid_tool "Debian package cpuidtool not installed"
add_peer "lscpu" lscpu "util-linux's lscpu not installed"
add_peer "true" true "no true"
peers+=("$prescribed" "$prescribed 400" "$prescribed_topology" "$prescribed_topology_bare" "$prescribed_identification")
# The command's own start: loading, relocation, static initialisation,
# option parsing, and a page of text out (no host sequence).
start_command="$quarnex --list-codes"
peers+=("$start_command")
# Answers alone: the host sequence without the identification.
answer_commands=("$quarnex --query 8" "$quarnex --list-cpus")
peers+=("${answer_commands[@]}")
[ -z "$before_command" ] || peers+=("$before_command")
# Hyperfine runs one command after the other; on a shared machine the load
# drifts between them, so the side-by-side run is made in rounds, each with
# the commands in another order, and the times of all rounds are pooled.
rounds="${ROUNDS:-3}"
: >"$out/command.txt"
for ((r = 0; r < rounds; ++r)); do
  order=("${peers[@]:r % ${#peers[@]}}" "${peers[@]:0:r % ${#peers[@]}}")
  hyperfine -N --warmup 20 --runs "$((runs / rounds))" --export-json "$out/command-$r.json" "${order[@]}" \
    >>"$out/command.txt" 2>&1
done

mapfile -t dumps < <(find tests/dumps -type f | sort)
batch_command="$quarnex --json"
for d in "${dumps[@]}"; do batch_command+=" --dump $d"; done
hyperfine -N --warmup 5 --runs 50 --export-json "$out/batch.json" "$batch_command" >"$out/batch.txt" 2>&1

# What loading the library costs a host written in C.
hyperfine -N --warmup 20 --runs "$runs" --export-json "$out/load.json" "$build/quarnex_load_host $build/libquarnex.so" \
  >"$out/load.txt" 2>&1
load_rss=$(/usr/bin/time -v "$build/quarnex_load_host" "$build/libquarnex.so" 2>&1 >/dev/null | awk '/Maximum resident/ {print $NF}')

# Simulated servers of 1 to 1024 logical processors.
scale_sizes=(1 2 4 8 16 32 64 128 256 512 1024)
for n in "${scale_sizes[@]}"; do
  python3 bench/server_machine.py "$n" >"$out/server-$n.txt"
  "$build/quarnex_command_trace" --time 21 "$out/server-$n.txt" >"$out/scale-$n.json"
  hyperfine -N --warmup 3 --runs 21 --export-json "$out/scale-cmd-$n.json" "$quarnex --json --dump $out/server-$n.txt" \
    >/dev/null 2>&1
done

echo "== memory, instructions, start-up" >&2
rss=()
for _ in $(seq 20); do
  rss+=("$(/usr/bin/time -v "$quarnex" --json 2>&1 >/dev/null | awk '/Maximum resident/ {print $NF}')")
done
# Instructions, counted by callgrind on the simulated copy of this machine
# (valgrind answers CPUID itself, with a processor of its own, so a native
# run under it would take another processor's paths).
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" "$quarnex" --json --dump "$out/this-machine.txt" \
  >/dev/null 2>"$out/callgrind.txt"
callgrind_annotate --inclusive=yes "$out/callgrind.out" >"$out/callgrind-annotated.txt" 2>/dev/null || true
ir() { awk -v pattern="$1" '$0 ~ pattern {print $1; exit}' "$out/callgrind-annotated.txt"; }
total=$(ir "PROGRAM TOTALS")
loader=$(ir "rtld.c:_dl_start ")
main_ir=$(ir "main.cpp:main ")
library_ir=$(ir "query.cpp:QvFunc ")
reader_ir=$(ir "readMachineText")
syscalls=$(strace -c "$quarnex" --json 2>&1 >/dev/null |
  awk '$NF != "total" && $4 ~ /^[0-9]+$/ {print $4, $NF}' | sort -rn | awk '{printf "%s %s, ", $1, $2}' | sed 's/, $//')
# The same count for the other revision's command: the affinity calls show
# whether the identification moves the thread more than the library's walk.
before_syscalls=""
if [ -n "$before_command" ]; then
  before_syscalls=$(strace -c $before_command 2>&1 >/dev/null |
    awk '$NF != "total" && $4 ~ /^[0-9]+$/ {print $4, $NF}' | sort -rn | awk '{printf "%s %s, ", $1, $2}' | sed 's/, $//')
fi
init_array=$(nm -C "$build/libquarnex.so" | awk '/_GLOBAL__sub_I_/ {print $3}' | paste -sd, -)
needed=$(readelf -d "$quarnex" | awk '/NEEDED/ {gsub(/[][]/, "", $5); print $5}' | paste -sd, -)

python3 - "$out/meta.json" <<PY
import json, sys, subprocess, platform, os
def sh(c):
    return subprocess.run(c, shell=True, capture_output=True, text=True).stdout.strip()
def sections(program):
    # Sizes of the sections that load (KiB), from readelf's table.
    out = {}
    for line in sh("readelf -S -W " + program).splitlines():
        fields = line.replace("[ ", "[").split()
        if len(fields) > 6 and fields[0].startswith("[") and fields[1] in (
                ".text", ".rodata", ".data.rel.ro", ".data", ".bss", ".eh_frame"):
            out[fields[1]] = int(fields[5], 16) // 1024
    return out
model = sh("awk -F': ' '/model name/ {print \$2; exit}' /proc/cpuinfo")
meta = {
    "date": sh("date -u '+%Y-%m-%d %H:%M UTC'"),
    "commit": sh("git rev-parse --short HEAD") + (" (with uncommitted changes)" if sh("git status --porcelain") else ""),
    "machine": "%s, virtual machine (%s)" % (model, sh("systemd-detect-virt 2>/dev/null || echo unknown")),
    "kernel": platform.release(),
    "processors": os.cpu_count(),
    "load": sh("cut -d' ' -f1-3 /proc/loadavg") + " (1, 5, 15 min, at the end of the run)",
    "build": "RelWithDebInfo (-O2), " + sh("c++ --version | head -1"),
    "command": "bench/run.sh (REPETITIONS=$repetitions MIN_TIME=$min_time RUNS=$runs BUILD=$build)",
    "repetitions": $repetitions,
    "dumps": ${#dumps[@]},
    "batch_command": "$quarnex --json --dump tests/dumps/... (all ${#dumps[@]})",
    "hyperfine_command": "hyperfine -N --warmup 20 --runs $((runs / rounds)) " + " ".join("'%s'" % p for p in json.loads('''$(printf '%s\n' "${peers[@]}" | jq -R . | jq -sc .)''')) + ", $rounds rounds, each with the commands rotated",
    "rounds": $rounds,
    "missing": json.loads('''$missing'''),
    "rss_kb": [int(x) for x in "${rss[*]}".split()],
    "sections_kb": sections("$quarnex"),
    "callgrind": {"total": "$total", "loader": "$loader", "main": "$main_ir", "library": "$library_ir",
                  "reader": "$reader_ir"},
    "syscalls": "$syscalls",
    "init_array": "constructors: " + ("$init_array" or "none") + " (module_state.cpp's is the processor record's, which runs the OS identification at load; nothing else runs at load)",
    "needed": "$needed",
    "library_needed": "$(readelf -d "$build/libquarnex.so" | awk '/NEEDED/ {gsub(/[][]/, "", $5); print $5}' | paste -sd, -)",
    "load_rss_kb": int("$load_rss" or 0),
    "prescribed_command": "$prescribed",
    "prescribed_topology_command": "$prescribed_topology",
    "prescribed_topology_bare_command": "$prescribed_topology_bare",
    "prescribed_identification_command": "$prescribed_identification",
    "identification_leaves": $identification_leaves,
    "start_command": "$start_command",
    "answer_commands": json.loads('''$(printf '%s\n' "${answer_commands[@]}" | jq -R . | jq -sc .)'''),
    "scale_sizes": [int(n) for n in "${scale_sizes[*]}".split()],
    "before_command": "$before_command",
    "before_revision": "$before_revision",
    "before_syscalls": "$before_syscalls",
    "reproduce": [
        "bench/run.sh",
        "# or by hand, in the build folder:",
        "./quarnex --raw > this-machine.txt",
        "QUARNEX_BENCH_MACHINE=this-machine.txt ./quarnex_bench --benchmark_repetitions=$repetitions --benchmark_report_aggregates_only=true --benchmark_min_time=$min_time",
        "hyperfine -N --warmup 20 --runs $((runs / rounds)) " + " ".join("'%s'" % p for p in json.loads('''$(printf '%s\n' "${peers[@]}" | jq -R . | jq -sc .)''')),
        "/usr/bin/time -v ./quarnex --json   # Maximum resident set size",
        "valgrind --tool=callgrind ./quarnex --json --dump this-machine.txt",
        "strace -c ./quarnex --json",
    ],
}
json.dump(meta, open(sys.argv[1], "w"), indent=1)
PY
python3 bench/make_results.py "$out" >bench/results.md
echo "wrote bench/results.md" >&2
