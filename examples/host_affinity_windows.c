/* The process mask (GetProcessAffinityMask and SetProcessAffinityMask),
   which the library sets at every call. */
#include <stdlib.h>
#include <windows.h>

#include "host_affinity.h"

struct saved_affinity {
    DWORD_PTR mask;
};

static int read_mask(DWORD_PTR* mask) {
    DWORD_PTR system = 0;
    return GetProcessAffinityMask(GetCurrentProcess(), mask, &system) != 0;
}

saved_affinity* save_affinity(void) {
    saved_affinity* saved = malloc(sizeof *saved);
    if (saved && !read_mask(&saved->mask)) {
        free(saved);
        return NULL;
    }
    return saved;
}

int restore_affinity(saved_affinity* saved) {
    if (!saved) return 0;
    DWORD_PTR now = 0;
    const int same = SetProcessAffinityMask(GetCurrentProcess(), saved->mask) && read_mask(&now) && now == saved->mask;
    free(saved);
    return same;
}
