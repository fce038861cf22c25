/*
 * Identifies this machine's processor, or the one a machine file or CPUID
 * dump describes, through the quarnexid C interface, and prints what it is.
 *
 *   quarnexid_identify_c [FILE]
 *
 * Build against an installed Quarnex with CMake (examples/CMakeLists.txt) or
 *   cc identify.c $(pkg-config --cflags --libs quarnexid)
 */
#include <quarnexid.h>
#include <stdio.h>

static const char *orUnknown(const char *text) { return text ? text : "unknown"; }

int main(int argc, char **argv) {
    qxid_identification *id = qxid_create();
    int status;
    size_t i, own = 0;

    if (!id) {
        fputs("identify: out of memory\n", stderr);
        return 1;
    }
    status = argc > 1 ? qxid_load_file(id, argv[1], 0) : qxid_load_system(id, 0);
    if (status != QXID_OK) {
        fprintf(stderr, "identify: %s (%s)\n", qxid_message(id), qxid_status_text(status));
        qxid_destroy(id);
        return 1;
    }

    printf("Brand:             %s\n", orUnknown(qxid_brand(id)));
    printf("Vendor:            %s, family %u, model %u, stepping %u\n", orUnknown(qxid_vendor(id)),
           qxid_family(id), qxid_model(id), qxid_stepping(id));
    printf("Microarchitecture: %s\n", orUnknown(qxid_microarchitecture(id)));
    printf("Code name:         %s\n", orUnknown(qxid_code_name(id)));
    printf("Process:           %s\n", orUnknown(qxid_process(id)));
    printf("-march:            %s\n", orUnknown(qxid_march(id)));
    printf("x86-64 level:      %d\n", qxid_x86_64_level(id));
    printf("Packages:          %u, %u cores and %u threads each\n", qxid_packages(id),
           qxid_cores_per_package(id), qxid_threads_per_package(id));
    for (i = 0; i < qxid_core_type_count(id); ++i) {
        printf("Core type:         %s (%s), %u cores, %u threads\n", orUnknown(qxid_core_type_name(id, i)),
               orUnknown(qxid_core_type_microarchitecture(id, i)), qxid_core_type_cores(id, i),
               qxid_core_type_threads(id, i));
    }
    for (i = 0; i < qxid_cache_count(id); ++i) {
        printf("Cache:             L%u %s, %u KB", qxid_cache_level(id, i), orUnknown(qxid_cache_kind(id, i)),
               qxid_cache_size_kb(id, i));
        if (qxid_cache_instances(id, i)) printf(" x %u", qxid_cache_instances(id, i));
        if (qxid_cache_core_type(id, i)) printf(" (%s cores)", qxid_cache_core_type(id, i));
        putchar('\n');
    }
    for (i = 0; i < qxid_flag_count(id); ++i) own += qxid_flag_is_own(id, i) != 0;
    printf("Flags:             %u (%u of them Quarnex's own names)\n", (unsigned)qxid_flag_count(id), (unsigned)own);
    qxid_destroy(id);
    return 0;
}
