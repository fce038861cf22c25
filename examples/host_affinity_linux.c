/* The calling thread's mask (sched_getaffinity and sched_setaffinity on
   thread 0: the caller), which the library sets at every call. */
#define _GNU_SOURCE
#include <errno.h>
#include <sched.h>
#include <stdlib.h>

#include "host_affinity.h"

struct saved_affinity {
    size_t size;   /* bytes of `mask` */
    cpu_set_t* mask;
};

/* A mask as large as the kernel's: doubled while the kernel says it is too small. */
static cpu_set_t* read_mask(size_t* size) {
    for (int processors = 1024; processors <= (1 << 20); processors *= 2) {
        cpu_set_t* mask = CPU_ALLOC(processors);
        if (!mask) return NULL;
        *size = CPU_ALLOC_SIZE(processors);
        if (sched_getaffinity(0, *size, mask) == 0) return mask;
        CPU_FREE(mask);
        if (errno != EINVAL) return NULL;
    }
    return NULL;
}

saved_affinity* save_affinity(void) {
    saved_affinity* saved = malloc(sizeof *saved);
    if (!saved) return NULL;
    saved->mask = read_mask(&saved->size);
    if (!saved->mask) {
        free(saved);
        return NULL;
    }
    return saved;
}

int restore_affinity(saved_affinity* saved) {
    if (!saved) return 0;
    int same = 0;
    if (sched_setaffinity(0, saved->size, saved->mask) == 0) {
        size_t size = 0;
        cpu_set_t* now = read_mask(&size);
        same = now && size == saved->size && CPU_EQUAL_S(size, now, saved->mask);
        if (now) CPU_FREE(now);
    }
    CPU_FREE(saved->mask);
    free(saved);
    return same;
}
