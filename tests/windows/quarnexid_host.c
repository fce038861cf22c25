/*
 * A C program on the identification library, linked to it as a program of
 * the target is (quarnexid.dll through its import library on Windows,
 * libquarnexid.so.1 on Linux): the Windows builds run it under Wine and the
 * Linux build gives the output to compare with.
 *
 *   quarnexid_host SOURCE...     SOURCE: a machine file or dump, or "this"
 *
 * For each source it prints "== SOURCE", then the "identification" object
 * of the JSON, or "error STATUS (TEXT)" when the load fails. Exit status 0
 * when the library is the interface version of the header and every load
 * succeeded, 1 otherwise.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quarnexid.h"

static int report(const char* source) {
    qxid_identification* id = qxid_create();
    if (id == NULL) {
        fprintf(stderr, "quarnexid_host: no memory for a handle\n");
        return 1;
    }
    printf("== %s\n", source);
    const int status = strcmp(source, "this") == 0 ? qxid_load_system(id, 0) : qxid_load_file(id, source, 0);
    int failed = 0;
    if (status != QXID_OK) {
        printf("error %d (%s)\n", status, qxid_status_text(status));
        fprintf(stderr, "quarnexid_host: %s\n", qxid_message(id));
        failed = 1;
    } else {
        const size_t length = qxid_json(id, NULL, 0);
        char* text = malloc(length + 1);
        if (text == NULL || qxid_json(id, text, length + 1) != length) {
            fprintf(stderr, "quarnexid_host: the JSON of %s could not be written\n", source);
            failed = 1;
        } else {
            printf("%s\n", text);
        }
        free(text);
    }
    qxid_destroy(id);
    return failed;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: quarnexid_host SOURCE...\n");
        return 1;
    }
    int failed = 0;
    if (qxid_api_version() >> 16 != QXID_API_VERSION >> 16) {
        fprintf(stderr, "quarnexid_host: the library implements interface 0x%08x, the header 0x%08x\n",
                qxid_api_version(), QXID_API_VERSION);
        failed = 1;
    }
    for (int i = 1; i < argc; ++i) failed |= report(argv[i]);
    return failed;
}
