/*
 * Saving and restoring the affinity mask that the Quarnex library moves at
 * every call and never gives back: on Linux the calling thread's mask, on
 * Windows the process mask. host_affinity_linux.c and host_affinity_windows.c
 * hold the two.
 */
#ifndef QUARNEX_EXAMPLE_HOST_AFFINITY_H
#define QUARNEX_EXAMPLE_HOST_AFFINITY_H

typedef struct saved_affinity saved_affinity;

/* The mask as it is now; NULL when the system does not say. */
saved_affinity* save_affinity(void);

/* Puts the saved mask back and frees it: 1 when the mask then reads as it
   was saved, 0 when the system refused (NULL is allowed, and gives 0). */
int restore_affinity(saved_affinity* saved);

#endif
