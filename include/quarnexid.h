/*
 * quarnexid: Quarnex's own identification of x86 processors from CPUID:
 * vendor, signature, brand string, microarchitecture, code name, process,
 * the compiler's -march name, x86-64 level, feature flags, topology, core
 * types, cache instances, address sizes, the hypervisor and every logical
 * processor's APIC ID, for this machine or for a machine file or CPUID dump.
 *
 * This is not the answers of libquarnex (QvFunc, quarnex.h), whose tables
 * are fixed; the two may differ, and quarnex(1) shows both, labelled.
 *
 * USE
 *   qxid_identification *id = qxid_create();
 *   if (qxid_load_system(id, 0) != QXID_OK) puts(qxid_message(id));
 *   else printf("%s\n", qxid_microarchitecture(id));
 *   qxid_destroy(id);
 *
 *   A handle is loaded once, from one source, and does not change after.
 *   A load that fails leaves the handle empty (qxid_loaded answers 0, every
 *   accessor answers as for an unknown value) and sets its message; the
 *   handle may then be loaded again. Every text an accessor returns lives
 *   until qxid_destroy; none is to be freed or written.
 *
 * UNKNOWN VALUES
 *   A text that is not known is NULL (never ""), a count 0. Lists are read
 *   by count and index; an index past the end answers as unknown.
 *
 * THREADS
 *   The library keeps no mutable global state: separate handles may be
 *   created, loaded, read and destroyed from separate threads at once, and
 *   a loaded handle may be read from several threads at once. One handle is
 *   not loaded or destroyed while another thread uses it.
 *   qxid_load_system never moves the calling thread: it reads each logical
 *   processor on a thread of its own, pinned to that processor, and the
 *   caller's affinity mask is what it was. On Linux it reads every online
 *   logical processor; on Windows those of the process's processor group
 *   that its affinity mask allows (32 at most in a 32-bit process).
 *
 * MACHINE FILES
 *   qxid_load_file and qxid_load_buffer read the machine-file format that
 *   `quarnex --raw` writes, and the public CPUID dump spellings that
 *   `quarnex --dump` reads, up to 16 MiB. The format, the spellings and the
 *   messages of a refused file are described in quarnex-machine(5)
 *   (man/quarnex-machine.5 in the source tree). See quarnexid(3).
 *
 * COMPATIBILITY
 *   SONAME libquarnexid.so.1. Functions are only ever added; status values
 *   and flag names are only ever appended. Arguments named `flags` must be
 *   0 today.
 */
#ifndef QUARNEXID_H
#define QUARNEXID_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(QUARNEXID_BUILDING)
#define QXID_API __declspec(dllexport)
#elif defined(QUARNEXID_STATIC)
#define QXID_API
#else
#define QXID_API __declspec(dllimport)
#endif
#define QXID_CALL __cdecl
#else
#define QXID_API __attribute__((visibility("default")))
#define QXID_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The interface version this header describes: major << 16 | minor. */
#define QXID_API_VERSION 0x00010000u

/* The version of the interface the loaded library implements. */
QXID_API unsigned QXID_CALL qxid_api_version(void);

/* Status codes: every load returns one. Values never change. */
enum qxid_status {
    QXID_OK = 0,
    QXID_ERROR_INVALID_ARGUMENT = 1, /* a NULL handle, path or buffer; flags not 0 */
    QXID_ERROR_ALREADY_LOADED = 2,   /* the handle holds a machine already */
    QXID_ERROR_CANNOT_OPEN = 3,      /* the file is missing or cannot be read */
    QXID_ERROR_NOT_A_MACHINE = 4,    /* not a machine file or CPUID dump, or a line it cannot read */
    QXID_ERROR_TOO_LARGE = 5,        /* larger than the 16 MiB the readers take */
    QXID_ERROR_TRUNCATED = 6,        /* a record cut short */
    QXID_ERROR_SYSTEM = 7,           /* this machine could not be read */
    QXID_ERROR_NO_MEMORY = 8
};

/* A short, fixed text for a status code ("ok", "cannot open", ...). */
QXID_API const char *QXID_CALL qxid_status_text(int status);

typedef struct qxid_identification qxid_identification;

/* A new, empty handle; NULL only when memory is exhausted. */
QXID_API qxid_identification *QXID_CALL qxid_create(void);
QXID_API void QXID_CALL qxid_destroy(qxid_identification *id); /* NULL is allowed */

/* Loads this machine, a machine file or dump at `path`, or one held in
 * memory (`size` bytes at `data`, not necessarily zero-terminated; `name`
 * is used in messages and may be NULL). */
QXID_API int QXID_CALL qxid_load_system(qxid_identification *id, unsigned flags);
QXID_API int QXID_CALL qxid_load_file(qxid_identification *id, const char *path, unsigned flags);
QXID_API int QXID_CALL qxid_load_buffer(qxid_identification *id, const void *data, size_t size, const char *name,
                                        unsigned flags);

/* 1 once a load succeeded. */
QXID_API int QXID_CALL qxid_loaded(const qxid_identification *id);
/* Why the last load failed ("FILE:LINE: what is wrong"); "" after success
 * and before any load. Never NULL. */
QXID_API const char *QXID_CALL qxid_message(const qxid_identification *id);

/* ---- The processor ---------------------------------------------------- */

QXID_API const char *QXID_CALL qxid_vendor(const qxid_identification *id); /* leaf 0's 12 bytes: "GenuineIntel" */
QXID_API const char *QXID_CALL qxid_brand(const qxid_identification *id);  /* blanks around it removed */
/* Display family and model (extended fields applied), stepping. Family 0
 * means leaf 1 was not read: model and stepping are then no values. */
QXID_API unsigned QXID_CALL qxid_family(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_model(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_stepping(const qxid_identification *id);
QXID_API const char *QXID_CALL qxid_microarchitecture(const qxid_identification *id); /* "Zen 5" */
QXID_API const char *QXID_CALL qxid_code_name(const qxid_identification *id);         /* "Turin" */
QXID_API const char *QXID_CALL qxid_process(const qxid_identification *id);           /* "TSMC N4P" */
/* "unknown model 0xC5 of family 6" for a processor the catalog does not
 * know; NULL when it knows it. */
QXID_API const char *QXID_CALL qxid_unknown_text(const qxid_identification *id);
/* The -march name GCC and Clang give the microarchitecture ("znver5");
 * NULL where they have none. */
QXID_API const char *QXID_CALL qxid_march(const qxid_identification *id);
/* 1 to 4 for x86-64-v1 to -v4; 0 below x86-64-v1. */
QXID_API int QXID_CALL qxid_x86_64_level(const qxid_identification *id);
/* The flags of `level` (1 to 4) alone that the processor lacks: writes up to
 * `capacity` names into `names` and returns how many there are. */
QXID_API size_t QXID_CALL qxid_missing_level_flags(const qxid_identification *id, int level, const char **names,
                                                   size_t capacity);

/* ---- Feature flags ----------------------------------------------------- */
/* Under the names /proc/cpuinfo shows; the bits the kernel keeps out of
 * /proc/cpuinfo under the kernel's own name for them, marked as Quarnex's
 * own (qxid_flag_is_own). */
QXID_API size_t QXID_CALL qxid_flag_count(const qxid_identification *id);
QXID_API const char *QXID_CALL qxid_flag(const qxid_identification *id, size_t index);
QXID_API int QXID_CALL qxid_flag_is_own(const qxid_identification *id, size_t index);
QXID_API int QXID_CALL qxid_has_flag(const qxid_identification *id, const char *name);

/* ---- Topology ---------------------------------------------------------- */

/* Counted on the logical processors read where they are all of the
 * package's; else what the topology leaves name (qxid_counts_complete 0),
 * packages then unknown. */
QXID_API unsigned QXID_CALL qxid_packages(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_cores_per_package(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_threads_per_package(const qxid_identification *id);
QXID_API int QXID_CALL qxid_counts_complete(const qxid_identification *id);
/* 1 where a hybrid part's processors read were all of one core type and the
 * counts add the other type's cores from the package's count of threads the
 * topology leaves name, one thread each (qxid_counts_complete is then 0). */
QXID_API int QXID_CALL qxid_counts_inferred(const qxid_identification *id);
/* 0 when the packages differ (counts are then the first package's). */
QXID_API int QXID_CALL qxid_packages_alike(const qxid_identification *id);
/* What the topology leaves name per package, beyond what was read. */
QXID_API unsigned QXID_CALL qxid_named_threads_per_package(const qxid_identification *id);
/* The logical processors the system reports; 0 when it does not say. */
QXID_API unsigned QXID_CALL qxid_reported_processors(const qxid_identification *id);
/* Which leaves the counts come from: "leaf 1Fh", "leaf 0Bh", ... */
QXID_API const char *QXID_CALL qxid_topology_source(const qxid_identification *id);

/* Core types of a hybrid part, performance first; none otherwise. */
QXID_API size_t QXID_CALL qxid_core_type_count(const qxid_identification *id);
QXID_API const char *QXID_CALL qxid_core_type_name(const qxid_identification *id, size_t index); /* "performance" */
QXID_API const char *QXID_CALL qxid_core_type_microarchitecture(const qxid_identification *id, size_t index);
/* Per package, counted on the processors read (all of them where
 * qxid_counts_complete answers 1). */
QXID_API unsigned QXID_CALL qxid_core_type_cores(const qxid_identification *id, size_t index);
QXID_API unsigned QXID_CALL qxid_core_type_threads(const qxid_identification *id, size_t index);
/* The type as the processor numbers it (leaf 1Ah EAX[31:24], 80000026h EBX[31:28]). */
QXID_API unsigned QXID_CALL qxid_core_type_native(const qxid_identification *id, size_t index);

/* The logical processors read, in the order they were read. */
QXID_API size_t QXID_CALL qxid_processor_count(const qxid_identification *id);
/* 1 and the APIC ID in `*apic_id` where the processor reports one, else 0. */
QXID_API int QXID_CALL qxid_processor_apic_id(const qxid_identification *id, size_t index, uint32_t *apic_id);
QXID_API const char *QXID_CALL qxid_processor_core_type(const qxid_identification *id, size_t index);

/* ---- Caches ------------------------------------------------------------ */
/* One entry per kind of cache, by level, then data, instruction, unified;
 * on a hybrid part one per core type too. From the deterministic cache
 * leaves (4, 8000001Dh); a level they do not name from leaf 2's descriptors
 * (Intel) or 80000005h and 80000006h (the other vendors), which name no
 * sharing. qxid_cache_ways and qxid_cache_line_bytes answer 0 where the
 * leaf gives no count (a reserved or "see leaf 4" associativity code). */
#define QXID_FULLY_ASSOCIATIVE 0xFFFFFFFFu /* qxid_cache_ways of a fully associative cache */
QXID_API size_t QXID_CALL qxid_cache_count(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_cache_level(const qxid_identification *id, size_t index);
QXID_API const char *QXID_CALL qxid_cache_kind(const qxid_identification *id, size_t index); /* "data", "instruction", "unified" */
QXID_API unsigned QXID_CALL qxid_cache_size_kb(const qxid_identification *id, size_t index);
QXID_API unsigned QXID_CALL qxid_cache_ways(const qxid_identification *id, size_t index);
QXID_API unsigned QXID_CALL qxid_cache_line_bytes(const qxid_identification *id, size_t index);
/* The most logical processors sharing one instance, the fewest (less than
 * the most where the instances differ), and the instances, counted on the
 * processors read (all of them where qxid_counts_complete answers 1); 0
 * where they were not counted (among them every cache of leaf 2, 80000005h
 * or 80000006h). */
QXID_API unsigned QXID_CALL qxid_cache_threads_sharing(const qxid_identification *id, size_t index);
QXID_API unsigned QXID_CALL qxid_cache_fewest_threads_sharing(const qxid_identification *id, size_t index);
QXID_API unsigned QXID_CALL qxid_cache_instances(const qxid_identification *id, size_t index);
/* The core type whose cache it is on a hybrid part ("performance",
 * "efficient", "other"): every instance serves processors of that type
 * alone. NULL where several core types share it, where the part is not
 * hybrid, and where not every processor was read and the cache's leaf does
 * not confine it to one core. */
QXID_API const char *QXID_CALL qxid_cache_core_type(const qxid_identification *id, size_t index);

/* ---- The platform ------------------------------------------------------ */

/* Leaf 80000008h EAX; 0 when the processor does not report them. */
QXID_API unsigned QXID_CALL qxid_physical_address_bits(const qxid_identification *id);
QXID_API unsigned QXID_CALL qxid_linear_address_bits(const qxid_identification *id);
/* Leaf 40000000h's vendor ("KVMKVMKVM") where leaf 1 says a hypervisor
 * runs; NULL otherwise. */
QXID_API const char *QXID_CALL qxid_hypervisor(const qxid_identification *id);

/* ---- Everything as JSON ------------------------------------------------ */
/* The object `quarnex --json` prints under "identification", written into
 * `buffer` as snprintf does: at most `size` bytes with the terminating zero;
 * returns the length of the whole text (without the zero), so a call with
 * size 0 tells the size needed. Its first key, "format", moves whenever a
 * key is renamed or removed. An empty handle writes "null". */
QXID_API size_t QXID_CALL qxid_json(const qxid_identification *id, char *buffer, size_t size);

#ifdef __cplusplus
}
#endif

#endif /* QUARNEXID_H */
