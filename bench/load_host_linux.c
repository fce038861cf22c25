/* A C host that loads the library, asks the version code (33) and exits:
 * run by bench/run.sh to time what loading the library costs a host. */
#include <dlfcn.h>
#include <stdio.h>

typedef const char* (*QueryFunction)(int, int, const char*, char*);

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    QueryFunction query;
    *(void**)&query = dlsym(library, "QvFunc");
    if (!query) return 1;
    puts(query(33, 0, "", NULL));
    return 0;
}
