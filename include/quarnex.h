/*
 * Quarnex: processor information, one item at a time, as text.
 *
 * THE HOST SEQUENCE
 *   1. QvFunc(QV_FIRMWARE_PROBE, a, "", NULL)  finds the ACPI power-management
 *      timer port in the firmware tables and loads the hardware-access
 *      component (libtolm.so.1 or tolm.dll, from the library's own folder).
 *   2. QvFunc(QV_DETECT, a, port, NULL)  with the answer of step 1 as `port`:
 *      runs the whole detection (CPUID, caches, identification, clock
 *      measurement) and keeps its results. It can take a second or more on
 *      real hardware (10 ms timer windows, sleeps of up to 500 ms).
 *   3. The item codes 1 to 36, in increasing order. Codes 31, 32 and 35
 *      (model name, designation, brand frequency) use the last answers of
 *      codes 23 and 24 (L2, L3): ask 23 and 24 after each code 0 and before
 *      them, as the increasing order does.
 *   Before the first code 0 the items read from an empty state: code 1
 *   answers -1, codes 7 to 12 answer 0, codes 2 and 3 an empty text. Codes
 *   5 and 30 execute CPUID at the call and answer as they do after it;
 *   codes 31 and 32 resolve a model name from CPUID and the empty state
 *   (an AMD brand-string name, a designation such as "Unknow ": not what
 *   they answer after a detection); code 33 answers its fixed text. The
 *   others answer "N/A".
 *
 * ANSWERS
 *   Every answer is a zero-terminated single-byte text of at most 255
 *   characters (the bytes the processor reports, not necessarily ASCII).
 *   An item that cannot be answered reads "N/A"; codes 2 and 3 answer an
 *   empty text instead. Numbers are signed decimal or upper-case hexadecimal
 *   without prefix or leading zeros; clocks and multipliers are "%4.2f".
 *
 * POINTER LIFETIME
 *   The pointer QvFunc returns points into the library (a module-wide
 *   buffer, a literal, or for codes 2 and 3 a field of the kept detection
 *   results). It stays valid until the next call into the library; copy the
 *   text to keep it, never free or write it. QvFunc2 copies it for you.
 *
 * AFFINITY
 *   At every call the process affinity mask becomes `affinityArg` + 1: 0
 *   selects logical processor 0, 1 processor 1, 2 processors 0 and 1, and
 *   (1 << K) - 1 processor K alone. The previous mask is not restored. A
 *   mask the system refuses (affinityArg -1 gives mask 0) leaves the
 *   affinity as it was.
 *   A host that wants its own affinity back saves it before the sequence
 *   and restores it after the last call, on every path out (also when it
 *   stops early). On Linux the library sets the calling thread's mask, so
 *   save and restore that one (sched_getaffinity(0, ...) and
 *   sched_setaffinity(0, ...) from the thread that calls QvFunc); threads
 *   and processes started from it meanwhile inherit the pinned mask. On
 *   Windows it sets the process mask: GetProcessAffinityMask and
 *   SetProcessAffinityMask with GetCurrentProcess(). The Python module
 *   does this for you in answers() and report().
 *
 * THREADS
 *   The library is single-threaded: every call writes module-wide state and
 *   moves the whole process between processors. Never call it from two
 *   threads at once; a host with several threads serialises its calls.
 *
 * The library prints nothing, keeps no files and reads no configuration;
 * the one message it shows is "Load library fail" (a message box on Windows,
 * a line on stderr on Linux) when code -1 cannot load the hardware-access
 * component, after which the clock codes 25 to 28 answer "N/A".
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

/*
 * Query codes. Codes 15 to 20, 29 and every code outside -1..36 answer "N/A".
 *
 * Code  Answer, format, and when it reads "N/A"
 *  -1   The power-management timer port, decimal; "0" when the firmware
 *       tables or the hardware-access component are not available.
 *   0   Runs the detection (see above); answers the number of logical
 *       processors, decimal.
 *   1   Cores per package, decimal; -1 before the first code 0.
 *   2   Code name ("Sandy Bridge"); may be an empty text, never "N/A".
 *   3   Process technology, "45 nm" or "0.13 micron"; an unknown technology
 *       reads "0 nm"; an empty text before the first code 0.
 *   4   Package or socket ("LGA1155"); "N/A" when not known.
 *   5   CPUID words in hexadecimal: XXXX-XXXX-XXXX-XXXX (feature flags and
 *       signature), or XXXX-XXXX-XXXX-XXXX-XXXX-XXXX (signature and serial
 *       number) when the processor reports a serial number; Intel and AMD
 *       only, "N/A" for other vendors.
 *   6   Processor type: "Original OEM processor", "OverDrive processor",
 *       "Dual processor" or "Reserved".
 *   7   Brand identifier the processor reports, decimal (0 when none).
 *   8   Family, hex ("F").
 *   9   Model, hex.
 *  10   Stepping, hex.
 *  11   Display family (family plus extended family), hex ("15").
 *  12   Display model (extended model * 16 + model), hex ("2A").
 *  13   Stepping or revision name ("D2"); "N/A" when not known.
 *  14   Brand string, with " (ES)" for an engineering sample; "N/A" when the
 *       processor has none.
 *  21   L1 data cache: "32 KBytes", or cores "x" size ("4x32 KBytes");
 *       "N/A" when unknown.
 *  22   L1 instruction cache, or the trace cache in thousands of
 *       micro-operations ("12 Kuops", "2x12 Kuops"); "N/A" when unknown.
 *  23   L2 cache, like code 21; "N/A" when there is none.
 *  24   L3 cache, "8192 KBytes"; "N/A" when there is none.
 *  25   Rated clock, multiplier times bus clock, MHz ("3392.18").
 *  26   Bus clock, MHz ("99.77").
 *  27   Core clock, measured, MHz.
 *  28   Multiplier ("34.00"), followed by its range when known
 *       ("34.00(16-34)", "(16-34.5)").
 *       Codes 25 to 28 read "N/A" when the firmware probe of code -1 failed
 *       (no hardware access: on Linux they need root and the msr module).
 *  30   Instruction-set extensions, comma-separated without blanks
 *       ("MMX,SSE(1,2,3,3S,4.1,4.2),EM64T,VT-x,AES,AVX"; AMD processors:
 *       "MMX(+),3DNow!(+),SSE(1/2/3/4A),X86-64,AMD-V"); "N/A" when none.
 *       Read with CPUID at the call, on the processor the affinity selects.
 *  31   Marketing model name ("Intel Core i5-2400"); for a processor the
 *       tables do not know, the brand string without its clock, "CPU" and
 *       parenthesised marks (Intel) or a generic name ("AMD CPU").
 *  32   Short model designation ("E6300"); for an unknown Intel processor
 *       the model number that follows "CPU" in the brand string.
 *  33   The fixed version text "B12.0817.01".
 *  34   Logo file name, "i" (Intel) or "a" (AMD), a number, ".bmp"
 *       ("i27.bmp"); "N/A" before the first code 0.
 *  35   Frequency named in an Intel brand string ("3.40G" for "@ 3.40GHz");
 *       "N/A" for other vendors and brand strings without "Hz".
 *  36   Thermal design power, "%dW" ("95W"); "N/A" when not known.
 */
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
