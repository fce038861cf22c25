/*
 * A host program of the Quarnex library: asks the query codes in the order
 * the library expects (-1, then 0 with -1's answer, then 1 to 36), keeps
 * copies of the answers and prints a few of them. The library moves the
 * process to the processors of the affinity argument and leaves it there:
 * the host saves its mask before the sequence and puts it back after it.
 *
 *   quarnex_example_host [AFFINITY]
 *
 * Build against an installed Quarnex with CMake (examples/CMakeLists.txt) or
 *   cc host.c host_affinity_linux.c $(pkg-config --cflags --libs quarnex)
 * (host_affinity_windows.c on Windows).
 */
#include <quarnex.h>
#include <stdio.h>
#include <stdlib.h>

#include "host_affinity.h"

#define FIRST_CODE QV_FIRMWARE_PROBE
#define LAST_CODE QV_TDP

/* Every answer fits in 256 bytes with its terminator. */
static char answers[LAST_CODE - FIRST_CODE + 1][256];

static const char* answer(int code) { return answers[code - FIRST_CODE]; }

int main(int argc, char** argv) {
    const int32_t affinity = argc > 1 ? (int32_t)atoi(argv[1]) : 0;
    int code;
    /* Before the first call: every call moves the mask. */
    saved_affinity* saved = save_affinity();

    /* -1 finds the ACPI timer port; 0 runs the detection with it. */
    QvFunc2(QV_FIRMWARE_PROBE, affinity, "", answers[QV_FIRMWARE_PROBE - FIRST_CODE]);
    QvFunc2(QV_DETECT, affinity, answer(QV_FIRMWARE_PROBE), answers[QV_DETECT - FIRST_CODE]);
    /* The items, in order: the model name (31) uses the cache answers (23, 24). */
    for (code = QV_DETECT + 1; code <= LAST_CODE; ++code) {
        QvFunc2(code, affinity, answer(QV_FIRMWARE_PROBE), answers[code - FIRST_CODE]);
    }

    printf("Brand:       %s\n", answer(QV_BRAND));
    printf("Model name:  %s\n", answer(QV_MODEL_NAME));
    printf("Code name:   %s\n", answer(QV_CODE_NAME));
    printf("Cores:       %s\n", answer(QV_CORES));
    printf("Threads:     %s\n", answer(QV_DETECT));
    printf("L2 cache:    %s\n", answer(QV_L2));
    printf("Core clock:  %s (MHz)\n", answer(QV_CORE_CLOCK));
    /* QvFunc returns a pointer that stays valid until the next call. */
    printf("Version:     %s\n", QvFunc(QV_VERSION, affinity, answer(QV_FIRMWARE_PROBE), NULL));

    /* After the last call: the caller's mask back, as it was. */
    if (!restore_affinity(saved)) {
        fprintf(stderr, "quarnex_example_host: the affinity mask could not be put back\n");
        return 1;
    }
    printf("Affinity:    the caller's mask, as before the queries\n");
    return 0;
}
