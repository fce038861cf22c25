// A stand-in libtolm.so.1 for the loading tests: when anything loads it, it
// creates the file that QUARNEX_PLANTED_MARK names, so a test sees whether
// the library loaded it. It exports no entry point.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void markLoaded() {
    const char* mark = std::getenv("QUARNEX_PLANTED_MARK");
    if (!mark || !*mark) return;
    const int fd = open(mark, O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) close(fd);
}

}  // namespace
