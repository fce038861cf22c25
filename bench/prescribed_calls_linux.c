/* The system calls and CPUID instructions that `quarnex --json` must make,
 * and nothing else: a process that pins itself to the first processor,
 * walks WALK processors (affinity to one processor, yield, CPUID leaf 1),
 * comes back, and makes the remaining affinity calls and CPUID instructions
 * of the host's sequence. bench/run.sh times it beside the command: it is
 * the floor of any program that answers the sequence on this machine.
 * With DELAY (microseconds) it spins that long between the pin and the walk,
 * as the command works (firmware probe, detection steps) before its walk.
 * With --topology it also executes, on each processor of the walk, the
 * leaves without which the identification cannot count packages, cores and
 * threads: the topology leaves (0Bh and 1Fh with their sub-leaves, AMD's
 * 8000001Eh and 80000026h) and leaf 1Ah on a hybrid part; their highest
 * leaves are read once, on the first processor.
 * With --component PATH it also does what code -1 prescribes before its
 * first look at the firmware: it loads the hardware-access component at
 * PATH, looks up its twelve entry points and asks it for the 64 KB of
 * physical memory at 0xF0000 (what the component's later calls in the
 * detection cost, each failing at once without the rights, is left out).
 *
 *   quarnex_prescribed_calls [--component PATH] [--topology] AFFINITY_CALLS CPUID_INSTRUCTIONS WALK [DELAY] */
#define _GNU_SOURCE
#include <cpuid.h>
#include <dlfcn.h>
#include <stdint.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static int pin(unsigned mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < 32; ++i) {
        if (mask & (1u << i)) CPU_SET(i, &set);
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

static long long microseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

static unsigned leaf1(void) {
    unsigned a, b, c, d;
    __cpuid_count(1, 0, a, b, c, d);
    return a ^ b ^ c ^ d;
}

struct Limits {
    unsigned maxStandard, maxExtended;
    int hybrid, amd;
};

static struct Limits limits(void) {
    struct Limits l = {0, 0, 0, 0};
    unsigned a, b, c, d;
    __cpuid_count(0, 0, a, b, c, d);
    l.maxStandard = a;
    l.amd = b == 0x68747541u || b == 0x6F677948u;  // "Auth", "Hygo": AMD's topology leaves
    if (l.maxStandard >= 7) {
        __cpuid_count(7, 0, a, b, c, d);
        l.hybrid = (d >> 15) & 1;
    }
    __cpuid_count(0x80000000u, 0, a, b, c, d);
    l.maxExtended = a >= 0x80000000u && a <= 0x800000FFu ? a : 0;
    return l;
}

/* Sub-leaves until one whose level type (ECX[15:8]) is 0. */
static unsigned levels(unsigned leaf) {
    unsigned sink = 0, a, b, c, d;
    for (unsigned sub = 0; sub < 8; ++sub) {
        __cpuid_count(leaf, sub, a, b, c, d);
        sink ^= a ^ d;
        if (((c >> 8) & 0xFF) == 0) break;
    }
    return sink;
}

static unsigned topology(const struct Limits* l) {
    unsigned sink = 0, a, b, c, d;
    if (l->maxStandard >= 0xB) sink ^= levels(0xB);
    if (l->maxStandard >= 0x1F) sink ^= levels(0x1F);
    if (l->maxStandard >= 0x1A && l->hybrid) {
        __cpuid_count(0x1A, 0, a, b, c, d);
        sink ^= a;
    }
    if (l->amd && l->maxExtended >= 0x8000001Eu) {
        __cpuid_count(0x8000001Eu, 0, a, b, c, d);
        sink ^= a ^ b;
    }
    if (l->amd && l->maxExtended >= 0x80000026u) sink ^= levels(0x80000026u);
    return sink;
}

/* The component's mapping of physical memory, as its interface gives it. */
struct Mapping {
    uintptr_t linear;
    uint32_t token;
};

static unsigned bindComponent(const char* path) {
    static const char* const names[] = {"ReadMSR", "MapMem",   "UnMapMem", "MapMemEx", "UnMapMemEx", "MapMem_Phys_To_Linear",
                                        "qv_outp", "qv_outpw", "qv_outpd", "qv_inp",   "qv_inpw",    "qv_inpd"};
    void* component = dlopen(path, RTLD_NOW);
    if (!component) return 0;
    void* entry[12];
    for (int i = 0; i < 12; ++i) entry[i] = dlsym(component, names[i]);
    struct Mapping (*mapMemEx)(uint32_t, uint32_t, uint32_t) = (struct Mapping(*)(uint32_t, uint32_t, uint32_t))entry[3];
    int (*unMapMemEx)(uintptr_t, uint32_t) = (int (*)(uintptr_t, uint32_t))entry[4];
    if (!mapMemEx || !unMapMemEx) return 1;
    const struct Mapping bios = mapMemEx(0xF0000u, 0, 0x10000u);
    if (bios.linear != 0) unMapMemEx(bios.linear, bios.token);
    return 1;
}

int main(int argc, char** argv) {
    const char* program = argv[0];
    const char* component = NULL;
    if (argc > 2 && strcmp(argv[1], "--component") == 0) {
        component = argv[2];
        argc -= 2;
        argv += 2;
    }
    const int withTopology = argc > 1 && strcmp(argv[1], "--topology") == 0;
    if (withTopology) {
        --argc;
        ++argv;
    }
    if (argc != 4 && argc != 5) {
        fprintf(stderr, "usage: %s [--component PATH] [--topology] AFFINITY_CALLS CPUID_INSTRUCTIONS WALK [DELAY]\n",
                program);
        return 2;
    }
    long affinity = atol(argv[1]), instructions = atol(argv[2]), walk = atol(argv[3]);
    unsigned sink = 0;
    const long long delay = argc == 5 ? atoll(argv[4]) : 0;
    pin(1);
    --affinity;
    if (component) sink ^= bindComponent(component);
    struct Limits l = {0, 0, 0, 0};
    if (withTopology) l = limits();
    for (const long long start = microseconds(); microseconds() - start < delay;) {
    }
    for (long i = 0; i < walk; ++i, --affinity, --instructions) {
        if (!pin(i < 32 ? 1u << i : 0u)) continue;
        sched_yield();
        sink ^= leaf1();
        if (withTopology) sink ^= topology(&l);
    }
    for (; affinity > 0; --affinity) pin(1);
    for (; instructions > 0; --instructions) sink ^= leaf1();
    printf("%u\n", sink & 1);
    return 0;
}
