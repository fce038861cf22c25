// Opening the files through which the hardware is reached on Linux (the
// memory, port and MSR devices, the kernel's ACPI publications) so that what
// stands at the path cannot block or fault the caller: the file is opened
// without waiting (a FIFO would wait for a writer forever), and kept only
// when it is what is expected there. Header-only: the hardware-access
// component, the library and the command share it, and the component links
// no C++ runtime.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quarnex {

// What may stand at a path: a regular file (the kernel's sysfs files, or a
// file standing in for a device), and the character device itself, by its
// number (linux Documentation/admin-guide/devices.txt: mem 1:1, port 1:4,
// cpu/N/msr 202:N).
struct AcceptedFile {
    int deviceMajor = -1;  // -1: no character device
    int deviceMinor = -1;  // -1: any minor number
};

inline constexpr AcceptedFile kRegularFileOnly{};
inline constexpr AcceptedFile kMemoryDevice{.deviceMajor = 1, .deviceMinor = 1};
inline constexpr AcceptedFile kPortDevice{.deviceMajor = 1, .deviceMinor = 4};
inline constexpr AcceptedFile kMsrDevice{.deviceMajor = 202};

inline bool acceptedFile(const struct stat& info, const AcceptedFile& accepted) {
    if (S_ISREG(info.st_mode)) return true;
    if (!S_ISCHR(info.st_mode) || accepted.deviceMajor < 0) return false;
    return int(major(info.st_rdev)) == accepted.deviceMajor &&
           (accepted.deviceMinor < 0 || int(minor(info.st_rdev)) == accepted.deviceMinor);
}

// open(2) of `path` with `flags`, close-on-exec; -1 when it cannot be opened,
// and -1 with errno ENODEV when something else stands there (a FIFO, a
// socket, a directory, another device). `info` receives the file's status.
inline int openAcceptedFile(const char* path, int flags, const AcceptedFile& accepted, struct stat& info) {
    const int fd = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &info) != 0 || !acceptedFile(info, accepted)) {
        close(fd);
        errno = ENODEV;
        return -1;
    }
    // Reads and writes of the file itself wait as usual.
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline int openAcceptedFile(const char* path, int flags, const AcceptedFile& accepted) {
    struct stat info {};
    return openAcceptedFile(path, flags, accepted, info);
}

}  // namespace quarnex
