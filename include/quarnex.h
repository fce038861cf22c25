/*
 * Quarnex: processor information, one item at a time, as text.
 *
 * A host asks query code -1 first (finds the ACPI power-management timer port
 * and binds the hardware-access component), passes its answer as `portText` to
 * query code 0 (runs the whole detection and keeps its results), then asks for
 * the other items. Every answer is a zero-terminated single-byte text of at
 * most 255 characters; an item that cannot be answered reads "N/A". The
 * returned pointer stays valid until the next call and must not be freed.
 *
 * At every call the process affinity mask becomes `affinityArg` + 1.
 * The library is single-threaded: never call it from two threads at once.
 */
#ifndef QUARNEX_H
#define QUARNEX_H

#include <stdint.h>

#if defined(_WIN32)
#define QUARNEX_CALL __cdecl
#if defined(QUARNEX_BUILDING)
#define QUARNEX_API __declspec(dllexport)
#else
#define QUARNEX_API
#endif
#else
#define QUARNEX_CALL
#define QUARNEX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Query codes. Codes 15 to 20, 29 and every code outside -1..36 answer "N/A". */
enum QuarnexQueryCode {
    QV_FIRMWARE_PROBE = -1,      /* power-management timer port, decimal; "0" when the probe failed */
    QV_DETECT = 0,               /* runs detection; answers the thread count, decimal */
    QV_CORES = 1,                /* cores per package, decimal; -1 before the first detection */
    QV_CODE_NAME = 2,            /* code name (may be empty, never "N/A") */
    QV_TECHNOLOGY = 3,           /* process technology: "45 nm", "0.13 micron" (may be empty) */
    QV_PACKAGE = 4,              /* package or socket */
    QV_IDENTIFIER = 5,           /* XXXX-XXXX-XXXX-XXXX[-XXXX-XXXX] from CPUID */
    QV_PROCESSOR_TYPE = 6,       /* "Original OEM processor", ... */
    QV_BRAND_ID = 7,             /* reported brand identifier, decimal */
    QV_FAMILY = 8,               /* family, hex */
    QV_MODEL = 9,                /* model, hex */
    QV_STEPPING = 10,            /* stepping, hex */
    QV_DISPLAY_FAMILY = 11,      /* family plus extended family, hex */
    QV_DISPLAY_MODEL = 12,       /* extended model * 16 + model, hex */
    QV_STEPPING_NAME = 13,       /* stepping or revision name */
    QV_BRAND = 14,               /* brand string, " (ES)" for an engineering sample */
    QV_L1_DATA = 21,             /* "32 KBytes", "4x32 KBytes" */
    QV_L1_INSTRUCTION = 22,      /* L1 instruction or trace cache ("12 Kuops") */
    QV_L2 = 23,                  /* L2 cache */
    QV_L3 = 24,                  /* L3 cache */
    QV_RATED_CLOCK = 25,         /* multiplier * bus clock, "%4.2f" MHz */
    QV_BUS_CLOCK = 26,           /* bus clock, "%4.2f" MHz */
    QV_CORE_CLOCK = 27,          /* core clock, "%4.2f" MHz */
    QV_MULTIPLIER = 28,          /* multiplier "%4.2f", with "(min-max)" when known */
    QV_INSTRUCTION_SETS = 30,    /* instruction-set extensions */
    QV_MODEL_NAME = 31,          /* marketing model name */
    QV_MODEL_DESIGNATION = 32,   /* short model designation ("E6300") */
    QV_VERSION = 33,             /* fixed version text "B12.0817.01" */
    QV_LOGO_FILE = 34,           /* logo file name ("i27.bmp") */
    QV_FREQUENCY = 35,           /* frequency named in an Intel brand string ("3.40G") */
    QV_TDP = 36                  /* thermal design power ("95W") */
};

/* Answers one query code; the returned text stays valid until the next call. */
QUARNEX_API const char* QUARNEX_CALL QvFunc(int32_t queryCode, int32_t affinityArg, const char* portText,
                                            char* outText);

/* Calls QvFunc and copies its answer (at most 256 bytes with the terminator)
 * into `outText`, which must hold 256 bytes (NULL: nothing is copied).
 * Always returns 0. */
QUARNEX_API int32_t QUARNEX_CALL QvFunc2(int32_t queryCode, int32_t affinityArg, const char* portText,
                                         char* outText);

#ifdef __cplusplus
}
#endif

#endif /* QUARNEX_H */
