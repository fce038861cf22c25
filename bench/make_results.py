#!/usr/bin/env python3
"""Writes bench/results.md from what bench/run.sh measured (its output folder)."""
import json
import os
import sys

STORED = [1, 2, 3, 4] + list(range(6, 15)) + list(range(21, 29)) + [33, 34, 36]
CPUID_CODES = [5, 30, 31, 32, 35]
NO_ACTION = list(range(15, 21)) + [29]

# The peer tools timed against `quarnex --json`, and what each prints.
PEERS = (
    ("cpuid", "every leaf of every logical processor, decoded"),
    ("cpuid -1", "every leaf of one logical processor, decoded"),
    ("cpuid_tool --all", "libcpuid's whole report of one processor type"),
    ("lscpu", "util-linux's summary, from CPUID and /sys"),
)


def shown(command):
    """A command as the results show it: its programs without their folders."""
    return " ".join(word.split("/")[-1] for word in command.split())


def load(path):
    with open(path) as f:
        return json.load(f)


def pooled_rounds(folder, rounds):
    """The hyperfine results of every round, each command's times pooled, in
    the order of the first round."""
    pooled = {}
    order = []
    for r in range(rounds):
        for result in load(os.path.join(folder, "command-%d.json" % r))["results"]:
            if result["command"] not in pooled:
                order.append(result["command"])
                pooled[result["command"]] = {"command": result["command"], "times": [], "round_medians": []}
            pooled[result["command"]]["times"] += result["times"]
            pooled[result["command"]]["round_medians"].append(result["median"])
    out = []
    for name in order:
        p = pooled[name]
        times = sorted(p["times"])
        n = len(times)
        mean = sum(times) / n
        p["median"] = times[n // 2] if n % 2 else (times[n // 2 - 1] + times[n // 2]) / 2
        p["mean"] = mean
        p["min"] = times[0]
        p["stddev"] = (sum((t - mean) ** 2 for t in times) / max(n - 1, 1)) ** 0.5
        out.append(p)
    return out


def load_json(path):
    return load(path) if os.path.exists(path) else None


def main(folder):
    meta = load(os.path.join(folder, "meta.json"))
    bench = load(os.path.join(folder, "bench.json"))
    medians = {}
    counters = {}
    labels = {}
    for b in bench["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].replace("/manual_time", "")
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        medians[name] = b["real_time"] * scale  # microseconds
        counters[name] = {k: b[k] for k in ("cpuid", "affinity", "sleeps", "allocs", "processors", "reference_us", "beyond_us",
                                            "dumps") if k in b}
        if b.get("label"):
            labels[name] = b["label"]
    command = pooled_rounds(folder, meta["rounds"])
    batch = load(os.path.join(folder, "batch.json"))["results"]

    affinity = medians["BM_BareAffinity"]
    out = []
    w = out.append
    w("# Quarnex performance results")
    w("")
    w("Written by `bench/run.sh` (do not edit by hand; run it again).")
    w("")
    w("## Machine and run")
    w("")
    for key in ("date", "commit", "machine", "kernel", "processors", "load", "build", "command"):
        w("- %s: %s" % (key, meta[key]))
    w("")
    w("Timings on a shared virtual machine are noisy: every benchmark ran %s times and the tables give the "
      "median of the repetitions (Google Benchmark `--benchmark_repetitions`, `_median` rows of `bench.json`); "
      "the command timings are hyperfine medians. Counts of CPUID instructions, affinity calls and sleeps are "
      "exact: they are counted through the system seam on the simulated copy of this machine "
      "(`quarnex --raw`), whose CPUID answers are this machine's." % meta["repetitions"])
    w("")

    verdicts = []

    def verdict(what, ok, detail):
        verdicts.append((what, ok, detail))

    # Per query code.
    w("## One query after a detection, every code")
    w("")
    w("Native `QvFunc(code, 0, port, NULL)` on this machine after the host's first pass (-1, 0, 1 to 36). "
      "The reference is what the code makes the library execute, replayed bare right after each call in the "
      "same benchmark loop (so that both see the same load): its process-affinity call (`sched_setaffinity` "
      "alone) and each CPUID instruction it executes, with the leaves counted on the simulated copy. "
      "Budget: reference + 0.5 µs for a stored item, + 2 µs for codes 5, 30, 31, 32 and 35; *beyond "
      "reference* is the median over the repetitions of each repetition's excess (query minus reference), "
      "which the verdict reads; the other columns are medians of their own. The bare "
      "affinity call timed on its own (`BM_BareAffinity`): %.2f µs. Allocations: heap allocations per call "
      "(counted over the whole process)." % affinity)
    w("")
    w("| code | median µs | CPUID | leaves | affinity calls | sleeps | reference µs | budget µs | beyond reference µs | allocs | within |")
    w("|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|---|")
    stored_ok = True
    cpuid_ok = True
    worst_stored = 0.0
    worst_cpuid = 0.0
    for code in range(1, 37):
        name = "BM_Query/%d" % code
        if name not in medians:
            continue
        t = medians[name]
        c = counters.get(name, {})
        leaves = labels.get(name, "")
        reference = c.get("reference_us")
        if reference is None:
            reference = affinity * c.get("affinity", 1)
            for leaf in [l.strip() for l in leaves.split(",") if l.strip()]:
                reference += medians.get("BM_BareCpuid/" + leaf, 0.0)
        slack = 2.0 if code in CPUID_CODES else 0.5
        budget = reference + slack
        beyond = c.get("beyond_us", t - reference)
        ok = beyond <= slack
        if code in CPUID_CODES:
            cpuid_ok = cpuid_ok and ok
            worst_cpuid = max(worst_cpuid, beyond)
        elif code in STORED:
            stored_ok = stored_ok and ok
            worst_stored = max(worst_stored, beyond)
        kind = " (no action)" if code in NO_ACTION else ""
        w("| %d%s | %.2f | %d | %s | %d | %d | %.2f | %.2f | %.2f | %g | %s |" % (
            code, kind, t, c.get("cpuid", 0), leaves or "-", c.get("affinity", 0), c.get("sleeps", 0), reference,
            budget, beyond, c.get("allocs", 0), "yes" if ok else "NO"))
    w("")
    sq = counters["BM_StoredItemQuery"].get("reference_us", affinity)
    w("Stored-item query against the bare affinity call (`BM_StoredItemQuery`, code 8): %.2f µs against "
      "%.2f µs, %.2f µs beyond it; the seam's affinity call (`BM_SeamAffinity`) costs %.2f µs, the bare one "
      "timed on its own %.2f µs." % (medians["BM_StoredItemQuery"], sq, medians["BM_StoredItemQuery"] - sq,
                                      medians["BM_SeamAffinity"], affinity))
    w("")
    verdict("stored-item queries (codes 1-4, 6-14, 21-28, 33, 34, 36) <= affinity + 0.5 µs",
            stored_ok, "largest excess over the reference %.2f µs" % worst_stored)
    verdict("codes 5, 30, 31, 32, 35 <= their CPUID + affinity + 2 µs", cpuid_ok,
            "largest excess over the reference %.2f µs" % worst_cpuid)
    allocs = max(counters.get("BM_Query/%d" % c, {}).get("allocs", 0) for c in range(1, 37))
    verdict("no heap allocation per query", allocs == 0,
            "largest count per call %g (and `quarnex_allocation_tests` checks it on every fixture dump)" % allocs)

    w("Bare instructions and calls (medians, µs):")
    w("")
    w("| primitive | µs |")
    w("|---|---:|")
    for name in sorted(medians):
        if name.startswith("BM_Bare") and name != "BM_BareProcessorWalk":
            w("| %s | %.3f |" % (name[3:], medians[name]))
    w("")

    # Detection.
    w("## Detection on this machine (code 0)")
    w("")
    nd = "BM_NativeDetection"
    walk = medians.get("BM_BareProcessorWalk")
    c = counters.get(nd, {})
    w("`QvFunc(0, ...)` natively: %.1f µs median; it executes %d CPUID instructions, %d affinity calls and %d "
      "sleeps (the responding-processor walk over %d processors: one affinity call that moves the thread, a "
      "yield and CPUID leaf 1 for each). The same walk with nothing around it (`BM_BareProcessorWalk`) "
      "takes %.1f µs: moving the thread from one virtual processor to the next is what detection costs here." % (
          medians.get(nd, 0), c.get("cpuid", 0), c.get("affinity", 0), c.get("sleeps", 0),
          counters.get("BM_BareProcessorWalk", {}).get("processors", 0), walk or 0))
    w("")
    w("CPUID leaves of code 0: %s." % labels.get(nd, "-"))
    w("")

    w("## Simulated detection of every fixture dump")
    w("")
    w("From the load-time state: -1, then 0 with its answer, against the simulator (`BM_SimulatedDetection`).")
    w("")
    w("| dump | median µs | under 200 µs |")
    w("|---|---:|---|")
    worst = 0.0
    for name in sorted(n for n in medians if n.startswith("BM_SimulatedDetection/")):
        t = medians[name]
        worst = max(worst, t)
        w("| %s | %.2f | %s |" % (name.split("/", 1)[1], t, "yes" if t < 200 else "NO"))
    w("")
    verdict("simulated detection of any fixture dump < 200 µs", worst < 200, "slowest %.2f µs" % worst)

    fb = medians["BM_FixtureBatch"] / 1e3
    fr = medians["BM_FixtureRead"] / 1e3
    cmd_batch = batch[0]
    w("## The whole fixture set in one process")
    w("")
    w("- In the benchmark (`BM_FixtureBatch`): every dump of `tests/dumps/` (%s files, the copies of "
      "`shared/fixtures/dumps/`) read, simulated and asked -1, 0, 1 to 36: %.2f ms median, of which reading "
      "the files (`BM_FixtureRead`) %.2f ms." % (meta["dumps"], fb, fr))
    w("- The command, one process for all of them: `%s`: %.2f ms median (hyperfine, %d runs; min %.2f ms)." % (
        meta["batch_command"], cmd_batch["median"] * 1e3, len(cmd_batch["times"]), cmd_batch["min"] * 1e3))
    w("")
    verdict("whole fixture set in one process < 50 ms", fb < 50 and cmd_batch["median"] * 1e3 < 50,
            "benchmark %.2f ms, command %.2f ms" % (fb, cmd_batch["median"] * 1e3))

    # Command against the peer tools.
    w("## The command's whole report against the peer tools")
    w("")
    w("Side by side with hyperfine (`%s`); the times of the rounds pooled:" % meta["hyperfine_command"])
    w("")
    w("| command | median ms | medians of the rounds ms | mean ms | min ms | σ ms | runs |")
    w("|---|---:|---|---:|---:|---:|---:|")
    by = {}
    for r in command:
        by[r["command"]] = r
        w("| `%s` | %.3f | %s | %.3f | %.3f | %.3f | %d |" % (
            r["command"], r["median"] * 1e3, ", ".join("%.3f" % (m * 1e3) for m in r["round_medians"]),
            r["mean"] * 1e3, r["min"] * 1e3, r["stddev"] * 1e3, len(r["times"])))
    w("")
    q = command[0]["median"]
    w("Each peer's median against the command's (above 1: the command is faster):")
    w("")
    w("| peer | what it prints | median ms | peer / `quarnex --json` |")
    w("|---|---|---:|---:|")
    for peer, what in PEERS:
        r = by.get(peer)
        if r is None:
            w("| `%s` | %s | not measured | - |" % (peer, what))
        else:
            w("| `%s` | %s | %.3f | %.2f |" % (peer, what, r["median"] * 1e3, r["median"] / q))
    w("")
    # At most 0.5 of lscpu and of cpuid_tool --all: the peer at least twice
    # the command's time.
    for peer, factor in (("cpuid -1", 1.0), ("cpuid_tool --all", 2.0), ("lscpu", 2.0)):
        r = by.get(peer)
        if r is None:
            verdict("`quarnex --json` %gx as fast as `%s`" % (factor, peer), None,
                    "not measured: %s" % meta["missing"].get(peer, "not installed"))
            continue
        ratio = r["median"] / q
        floor_run = by.get(meta["prescribed_command"])
        floor_note = ""
        if floor_run and ratio < factor and floor_run["median"] > r["median"] / factor:
            floor_note = ("; the calls the sequence prescribes here take %.3f ms by themselves, so no program that "
                          "makes them reaches %.3f ms on this machine" % (
                              floor_run["median"] * 1e3, r["median"] * 1e3 / factor))
        elif floor_run and ratio < factor:
            floor_note = ("; %.3f ms is needed, and the calls the sequence prescribes here take %.3f ms" % (
                r["median"] * 1e3 / factor, floor_run["median"] * 1e3))
        verdict("`quarnex --json` at least %gx as fast as `%s`" % (factor, peer), ratio >= factor,
                "%.2fx (median %.3f ms against %.3f ms)%s" % (ratio, q * 1e3, r["median"] * 1e3, floor_note))
    if meta["missing"]:
        w("Not measured: " + "; ".join("`%s`: %s" % kv for kv in meta["missing"].items()) + ".")
        w("")
    cg = meta["callgrind"]
    w("Where the command's time goes:")
    w("")
    true_run = by.get("true")
    floor = by.get(meta["prescribed_command"])
    if true_run:
        w("- Starting a process at all (`true`): %.3f ms median." % (true_run["median"] * 1e3))
    if floor:
        w("- A process that makes only the calls the host's sequence prescribes on this machine, and nothing "
          "else (`%s`: the hardware-access component loaded and asked for the firmware's 64 KB as code -1 "
          "does, affinity calls, CPUID instructions, and the responding-processor walk whose %d thread "
          "moves are most of it; `bench/prescribed_calls_linux.c`): %.3f ms median. `cpuid -1` makes neither "
          "the moves nor the pin to the first processor." % (
              shown(meta["prescribed_command"]), counters.get(nd, {}).get("sleeps", 0),
              floor["median"] * 1e3))
        w("- `quarnex --json` beyond that floor: %.3f ms (median against median)." % (
            q * 1e3 - floor["median"] * 1e3))
        delayed = by.get(meta["prescribed_command"] + " 400")
        if delayed:
            w("- The same prescribed calls with 0.4 ms of spinning between the pin and the walk (about what the "
              "command spends on -1 and the detection steps before its walk): %.3f ms median. On this virtual "
              "machine the walk slows down the later it starts after the process began: the other virtual "
              "processors have gone idle by then, and waking each one for the move takes the host longer." % (
                  delayed["median"] * 1e3))
        verdict("`quarnex --json` beyond the prescribed calls of its sequence (no target; the floor above)", None,
                "%.3f ms over %.3f ms" % (q * 1e3 - floor["median"] * 1e3, floor["median"] * 1e3))
        topology = by.get(meta.get("prescribed_topology_command") or "")
        if topology:
            w("- The floor of the command: the same calls plus, on each processor of the walk, the leaves the "
              "identification cannot do without (`%s`: the topology leaves 0Bh and 1Fh with their sub-leaves, "
              "AMD's 8000001Eh and 80000026h, leaf 1Ah on a hybrid part, where the processor has them; none "
              "of the leaves the identification reads on one processor alone): %.3f ms median; "
              "`quarnex --json` is %.2f times it." % (
                  shown(meta["prescribed_topology_command"]), topology["median"] * 1e3,
                  q / topology["median"]))
            bare = by.get(meta.get("prescribed_topology_bare_command") or "")
            if bare:
                w("- The same floor without loading the component (`%s`, the floor of earlier results): %.3f ms "
                  "median; the component's load and its look at the firmware take %.3f ms of the floor; "
                  "`quarnex --json` is %.2f times it." % (
                      shown(meta["prescribed_topology_bare_command"]), bare["median"] * 1e3,
                      (topology["median"] - bare["median"]) * 1e3, q / bare["median"]))
            ident = by.get(meta.get("prescribed_identification_command") or "")
            start = by.get(meta.get("start_command") or "")
            if ident:
                w("- The same floor with the %d CPUID instructions the identification executes on one processor "
                  "alone beyond the library's (the product line, the flags, the caches, the hypervisor; the "
                  "per-leaf table below) added to its own: `%s`, %.3f ms median; `quarnex --json` is %.2f times "
                  "it, %.3f ms beyond it." % (
                      meta["identification_leaves"], shown(meta["prescribed_identification_command"]),
                      ident["median"] * 1e3, q / ident["median"], (q - ident["median"]) * 1e3))
            if start and true_run:
                w("- The command's own start (`%s`: the loader, what it relocates, the C++ runtime's "
                  "initialisation and the reading of the options, no host sequence): %.3f ms median, %.3f ms more "
                  "than `true`." % (shown(meta["start_command"]), start["median"] * 1e3,
                               (start["median"] - true_run["median"]) * 1e3))
            detail = "%.2fx (median %.3f ms against %.3f ms)" % (q / topology["median"], q * 1e3,
                                                                topology["median"] * 1e3)
            if q > 1.25 * topology["median"] and ident and start and true_run:
                least = ident["median"] + start["median"] - true_run["median"]
                detail += ("; the floor with the identification's one-processor leaves and the command's start "
                           "is already %.3f ms, %.2fx" % (least * 1e3, least / topology["median"]))
            verdict("`quarnex --json` at most 1.25x the floor with the topology leaves", q <= 1.25 * topology["median"],
                    detail)
        for extra in meta.get("answer_commands", []):
            r = by.get(extra)
            if r:
                what = ("each processor read once for its line, as the identification reads a machine, and the "
                        "machine identified once; no host sequence" if "--list-cpus" in extra else
                        "only the host sequence: no identification, no clock notes")
                w("- `%s` (%s): %.3f ms median, %.2f times the floor of the prescribed calls." % (
                    shown(extra), what, r["median"] * 1e3, r["median"] / floor["median"]))
        before = by.get(meta.get("before_command") or "")
        if before:
            w("- Before and after: `%s` is the command of revision %s, timed in the same rounds: %.3f ms median, "
              "%.3f ms beyond the floor; this revision's %.3f ms, %.3f ms beyond it (%+.3f ms)." % (
                  meta["before_command"], meta["before_revision"], before["median"] * 1e3,
                  before["median"] * 1e3 - floor["median"] * 1e3, q * 1e3, q * 1e3 - floor["median"] * 1e3,
                  q * 1e3 - before["median"] * 1e3))
            verdict("`quarnex --json` beyond the floor, revision %s then this one (no target)" %
                    meta["before_revision"], None,
                    "%.3f ms, then %.3f ms" % (before["median"] * 1e3 - floor["median"] * 1e3,
                                                q * 1e3 - floor["median"] * 1e3))
    w("- Its system calls (`strace -c`): %s." % meta["syscalls"])
    if meta.get("before_syscalls"):
        w("- The system calls of revision %s's command (`strace -c`): %s." % (meta["before_revision"],
                                                                             meta["before_syscalls"]))
    w("- Instructions (callgrind, on the simulated copy of this machine, `--dump this-machine.txt`: valgrind "
      "answers CPUID with a processor of its own): %s in all; %s in the dynamic loader before `main`; %s in "
      "`main`, of which %s parsing the machine file and %s in `QvFunc` (the whole host sequence, the "
      "simulator's answers included)." % (cg["total"], cg["loader"], cg["main"], cg["reader"], cg["library"]))
    w("")

    leaves = load_json(os.path.join(folder, "leaves.json"))
    if leaves:
        w("## CPUID beyond the library's calls, per leaf")
        w("")
        w("What `quarnex --json` executes beyond the library's own host sequence, counted on the simulated copy "
          "of this machine (`quarnex_command_trace`, `bench/command_trace.cpp`): the identification's leaves, "
          "read on each logical processor where the library's responding-processor walk pins the process "
          "(the processors the walk does not reach read after it), and what the report shows of CPUID itself, "
          "taken from the first processor's reading. Affinity calls: %d in the host sequence alone, %d in the "
          "command's whole run (%d beyond it: the walk's pins serve both)." % (
              leaves["library_pins"], leaves["command_pins"], leaves["command_pins"] - leaves["library_pins"]))
        w("")
        w("| leaf | executions | processors | most of one sub-leaf on one processor |")
        w("|---|---:|---:|---:|")
        most = 0
        for l in leaves["leaves"]:
            most = max(most, l["most_per_processor"])
            w("| %s | %d | %d | %d |" % (l["leaf"], l["executions"], l["processors"], l["most_per_processor"]))
        w("")
        shared = [l["leaf"] for l in leaves["leaves"] if l["processors"] > 1]
        w("Which leaves each processor pays for: on every processor after the first, the identification executes "
          "only what differs from one logical processor to the next, the leaves that give its APIC ID (0Bh and "
          "1Fh, or AMD's 8000001Eh where 80000001h ECX bit 22 says the topology extensions are there, leaf 1 "
          "where none of them does) and, on a hybrid part, its core type (1Ah, 80000026h) and the caches of its "
          "core (4, 8000001Dh). Here that is %s on each of the %d processors. The vendor and the highest leaves "
          "(0, 80000000h), the flags (1, 7, 80000001h), the package size (80000008h) and the caches of a part "
          "whose cores are all alike are the same on every processor and are the first one's. On the first "
          "processor, the leaves the library's own instructions answered there before its walk reached it "
          "(0, 1, 80000000h to 80000008h here) are taken from those answers, not executed again." % (
              ", ".join(shared) if shared else "nothing", leaves["processors"]))
        w("")
        verdict("each CPUID leaf the command and the identification read executed once per logical processor",
                most <= 1, "at most %d of one sub-leaf on one processor; %d affinity calls beyond the library's" % (
                    most, leaves["command_pins"] - leaves["library_pins"]))
    scale = [load_json(os.path.join(folder, "scale-%d.json" % n)) for n in meta.get("scale_sizes", [])]
    if any(scale):
        w("## Simulated machines of 1 to 1024 logical processors")
        w("")
        w("Two-socket Sapphire Rapids servers with Hyper-Threading (`bench/server_machine.py N`; one socket below "
          "4 processors), without model-specific registers, so that code 0 counts the threads with the "
          "responding-processor walk. The library's detection (-1, then 0) and the command's run in one process "
          "(`quarnex_command_trace --time`: the host sequence with the identification's visits and its "
          "identification), and `quarnex --json --dump` as a process (hyperfine), with the cost per processor.")
        w("")
        w("| processors | detection µs | command run µs | `--json --dump` ms | detection µs per processor | "
          "command run µs per processor | `--dump` µs per processor |")
        w("|---:|---:|---:|---:|---:|---:|---:|")
        first = None
        for n, sc in zip(meta["scale_sizes"], scale):
            if not sc:
                continue
            cmd = load_json(os.path.join(folder, "scale-cmd-%d.json" % n))
            dump_ms = cmd["results"][0]["median"] * 1e3 if cmd else float("nan")
            # Per processor: the growth over the smallest machine, divided by
            # the processors added (single differences drown in the noise).
            if first and n > first[0]:
                fn, fd, fr, fm = first
                per = ["%.2f" % ((sc["detection_us"] - fd) / (n - fn)), "%.2f" % ((sc["command_run_us"] - fr) / (n - fn)),
                       "%.2f" % ((dump_ms - fm) * 1e3 / (n - fn))]
            else:
                per = ["-", "-", "-"]
                first = (n, sc["detection_us"], sc["command_run_us"], dump_ms)
            w("| %d | %.1f | %.1f | %.3f | %s |" % (n, sc["detection_us"], sc["command_run_us"], dump_ms, " | ".join(per)))
        w("")
        w("Per processor: the growth over the machine of one processor, divided by the processors added; from 256 "
          "processors on, where the per-process costs no longer hide it, it stays about the same: the cost "
          "grows linearly.")
        w("")

    # Memory and start-up.
    w("## Memory and start-up")
    w("")
    rss = meta["rss_kb"]
    w("- Peak resident size of `quarnex --json` (`/usr/bin/time -v`, %d runs): largest %d KiB, median %d KiB." % (
        len(rss), max(rss), sorted(rss)[len(rss) // 2]))
    sec = meta.get("sections_kb") or {}
    if sec:
        w("- What it is made of: the pages of the C library the run touches (its text is mapped some 64 KiB at a "
          "time around each page touched, about 1.1 MiB here), the command's own text (%d KiB, nearly all of it "
          "mapped the same way; it links no option parser and no C++ streams), its %d KiB of `.data.rel.ro`, "
          "which the loader writes at start in a position-independent program (the tables' rows hold their "
          "texts, so what is left there is their pointers to sub-tables and the C++ runtime's), and `.rodata` "
          "%d KiB, the tables among it, paged in only where a lookup reads them; `.data` %d KiB, `.bss` %d KiB." % (
              sec.get(".text", 0), sec.get(".data.rel.ro", 0), sec.get(".rodata", 0), sec.get(".data", 0),
              sec.get(".bss", 0)))
    w("- Load-time initialisation of `libquarnex.so` (`.init_array`): %s." % meta["init_array"])
    w("- The command's shared libraries: %s." % meta["needed"])
    host_load = load_json(os.path.join(folder, "load.json"))
    if host_load:
        r = host_load["results"][0]
        w("- A C host that loads `libquarnex.so` and asks code 33 (`bench/load_host_linux.c`): %.3f ms median, "
          "peak resident size %d KiB; the library needs only %s." % (
              r["median"] * 1e3, meta["load_rss_kb"], meta["library_needed"]))
    w("")
    verdict("peak resident size of the command < 3 MiB", max(rss) < 3072, "%d KiB" % max(rss))

    w("## Targets")
    w("")
    w("| target | met | measured |")
    w("|---|---|---|")
    for what, ok, detail in verdicts:
        w("| %s | %s | %s |" % (what, "n/a" if ok is None else ("yes" if ok else "NO"), detail))
    w("")
    w("## Reproducing")
    w("")
    w("```")
    for line in meta["reproduce"]:
        w(line)
    w("```")
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1])
