/*
 * A host program of the library, in plain C, as a Windows host is written:
 * it loads the library by the path it is given (quarnex.dll with LoadLibraryA;
 * the Linux build of the same file loads libquarnex.so with dlopen, to give
 * the answers to compare with), looks up QvFunc and QvFunc2 and calls them
 * through cdecl pointers. It checks what every host relies on and prints the
 * answers of the usual sequence, one "CODE<TAB>ANSWER" line each: -1, then 0
 * with the answer of -1 as port text, then 1 to 36.
 *
 *   quarnex_host LIBRARY [AFFINITY]
 *
 * On Windows it also checks the module's tables: the export table names
 * exactly QvFunc and QvFunc2, and every imported DLL is one of the system's.
 * Exit status 0 when every check holds, 1 otherwise, 2 when the library
 * cannot be loaded.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#define HOST_CDECL __cdecl
#else
#include <dlfcn.h>
#define HOST_CDECL
#endif

typedef const char*(HOST_CDECL* QvFuncPointer)(int32_t queryCode, int32_t affinityArg, const char* portText,
                                               char* outText);
typedef int32_t(HOST_CDECL* QvFunc2Pointer)(int32_t queryCode, int32_t affinityArg, const char* portText,
                                            char* outText);

static int failures = 0;

static void fail(const char* what, const char* detail) {
    fprintf(stderr, "quarnex_host: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    ++failures;
}

#if defined(_WIN32)

static const unsigned char* rva(HMODULE module, DWORD offset) {
    return (const unsigned char*)module + offset;
}

static const IMAGE_DATA_DIRECTORY* directory(HMODULE module, int which) {
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)module;
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)rva(module, (DWORD)dos->e_lfanew);
    return &nt->OptionalHeader.DataDirectory[which];
}

/* The export table holds the two entry points, under their plain names. */
static void checkExports(HMODULE module) {
    const IMAGE_DATA_DIRECTORY* entry = directory(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    if (entry->VirtualAddress == 0) {
        fail("no export table", NULL);
        return;
    }
    const IMAGE_EXPORT_DIRECTORY* exports = (const IMAGE_EXPORT_DIRECTORY*)rva(module, entry->VirtualAddress);
    const DWORD* names = (const DWORD*)rva(module, exports->AddressOfNames);
    int sawQvFunc = 0, sawQvFunc2 = 0;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const char* name = (const char*)rva(module, names[i]);
        if (strcmp(name, "QvFunc") == 0) {
            ++sawQvFunc;
        } else if (strcmp(name, "QvFunc2") == 0) {
            ++sawQvFunc2;
        } else {
            fail("unexpected export", name);
        }
    }
    if (exports->NumberOfFunctions != 2 || exports->NumberOfNames != 2 || sawQvFunc != 1 || sawQvFunc2 != 1) {
        fail("the export table does not hold exactly QvFunc and QvFunc2", NULL);
    }
}

/* Every DLL that the library imports comes with Windows: no compiler runtime. */
static void checkImports(HMODULE module) {
    static const char* const systemDlls[] = {"KERNEL32.dll", "USER32.dll", "msvcrt.dll"};
    const IMAGE_DATA_DIRECTORY* entry = directory(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    if (entry->VirtualAddress == 0) return;
    const IMAGE_IMPORT_DESCRIPTOR* import = (const IMAGE_IMPORT_DESCRIPTOR*)rva(module, entry->VirtualAddress);
    for (; import->Name != 0; ++import) {
        const char* name = (const char*)rva(module, import->Name);
        int known = 0;
        for (size_t i = 0; i < sizeof systemDlls / sizeof systemDlls[0]; ++i) {
            if (_stricmp(name, systemDlls[i]) == 0) known = 1;
        }
        if (!known) fail("imports a DLL that Windows does not ship", name);
    }
}

/* Calls `function` as a cdecl caller does (four arguments pushed, the caller
 * removes them) and answers how far ESP then stands from where it was: 0 for
 * a cdecl callee, 16 for one that removed the arguments itself. */
static long stackShiftOfCall(void* function) {
    long shift = 0;
#if defined(__i386__)
    __asm__ volatile(
        "movl %%esp, %%esi\n\t"
        "pushl $0\n\t"
        "pushl $0\n\t"
        "pushl $0\n\t"
        "pushl $33\n\t"
        "call *%1\n\t"
        "addl $16, %%esp\n\t"
        "movl %%esp, %0\n\t"
        "subl %%esi, %0\n\t"
        "movl %%esi, %%esp\n\t"
        : "=&r"(shift)
        : "r"(function)
        : "eax", "ecx", "edx", "esi", "memory", "cc");
#else
    (void)function;
#endif
    return shift;
}

#endif

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: quarnex_host LIBRARY [AFFINITY]\n");
        return 2;
    }
    const int32_t affinity = argc > 2 ? (int32_t)atoi(argv[2]) : 0;

#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY); /* the same bytes as the Linux host */
    HMODULE library = LoadLibraryA(argv[1]);
    if (!library) {
        fprintf(stderr, "quarnex_host: cannot load %s (error %lu)\n", argv[1], (unsigned long)GetLastError());
        return 2;
    }
    QvFuncPointer qvFunc = (QvFuncPointer)(void*)GetProcAddress(library, "QvFunc");
    QvFunc2Pointer qvFunc2 = (QvFunc2Pointer)(void*)GetProcAddress(library, "QvFunc2");
    checkExports(library);
    checkImports(library);
    if (GetProcAddress(library, "_QvFunc") || GetProcAddress(library, "QvFunc@16")) {
        fail("a decorated name is exported", NULL);
    }
#else
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "quarnex_host: cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    QvFuncPointer qvFunc = (QvFuncPointer)dlsym(library, "QvFunc");
    QvFunc2Pointer qvFunc2 = (QvFunc2Pointer)dlsym(library, "QvFunc2");
#endif
    if (!qvFunc || !qvFunc2) {
        fail("QvFunc or QvFunc2 is not exported", NULL);
        return 1;
    }

    /* Before anything else: the fixed version text, both ways. */
    char out[256];
    const char* version = qvFunc(33, affinity, "", NULL);
    if (!version || strcmp(version, "B12.0817.01") != 0) fail("code 33 is not B12.0817.01", version);
    memset(out, 'x', sizeof out);
    if (qvFunc2(33, affinity, "", out) != 0) fail("QvFunc2 does not return 0", "code 33");
    if (strcmp(out, "B12.0817.01") != 0) fail("QvFunc2 does not copy the answer", "code 33");
#if defined(_WIN32)
    if (stackShiftOfCall((void*)qvFunc) != 0 || stackShiftOfCall((void*)qvFunc2) != 0) {
        fail("the entry points do not leave the arguments to the caller (not cdecl)", NULL);
    }
#endif

    /* The usual sequence: -1, then 0 with -1's answer, then 1 to 36. */
    char port[256];
    if (qvFunc2(-1, affinity, "", port) != 0) fail("QvFunc2 does not return 0", "code -1");
    printf("-1\t%s\n", port);
    for (int32_t code = 0; code <= 36; ++code) {
        memset(out, 'x', sizeof out);
        if (qvFunc2(code, affinity, port, out) != 0) fail("QvFunc2 does not return 0", NULL);
        if (!memchr(out, '\0', sizeof out)) {
            fail("QvFunc2 left an unterminated answer", NULL);
            out[255] = '\0';
        }
        /* Asking again through QvFunc answers the same (code 0 runs the
         * detection once only). */
        if (code != 0) {
            const char* again = qvFunc(code, affinity, port, NULL);
            if (!again || strcmp(again, out) != 0) fail("QvFunc and QvFunc2 answer differently", out);
        }
        printf("%d\t%s\n", (int)code, out);
    }
    fflush(stdout);
    return failures ? 1 : 0;
}
