/* The system calls and CPUID instructions that `quarnex --json` must make,
 * and nothing else: a process that pins itself to the first processor,
 * walks WALK processors (affinity to one processor, yield, CPUID leaf 1),
 * comes back, and makes the remaining affinity calls and CPUID instructions
 * of the host's sequence. bench/run.sh times it beside the command: it is
 * the floor of any program that answers the sequence on this machine.
 * With DELAY (microseconds) it spins that long between the pin and the walk,
 * as the command works (firmware probe, detection steps) before its walk.
 *
 *   quarnex_prescribed_calls AFFINITY_CALLS CPUID_INSTRUCTIONS WALK [DELAY] */
#define _GNU_SOURCE
#include <cpuid.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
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

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        fprintf(stderr, "usage: %s AFFINITY_CALLS CPUID_INSTRUCTIONS WALK [DELAY]\n", argv[0]);
        return 2;
    }
    long affinity = atol(argv[1]), instructions = atol(argv[2]), walk = atol(argv[3]);
    unsigned sink = 0;
    const long long delay = argc == 5 ? atoll(argv[4]) : 0;
    pin(1);
    --affinity;
    for (const long long start = microseconds(); microseconds() - start < delay;) {
    }
    for (long i = 0; i < walk; ++i, --affinity, --instructions) {
        if (!pin(i < 32 ? 1u << i : 0u)) continue;
        sched_yield();
        sink ^= leaf1();
    }
    for (; affinity > 0; --affinity) pin(1);
    for (; instructions > 0; --instructions) sink ^= leaf1();
    printf("%u\n", sink & 1);
    return 0;
}
