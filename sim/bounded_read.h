// The whole of a file or stream, read a chunk at a time up to the largest
// machine file the readers take, so that a device or a pipe that never ends
// is not read further.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "sim/machine_reader.h"

namespace quarnex::sim {

inline std::string tooLargeMessage(std::string_view name) {
    return std::string(name) + ": larger than " + std::to_string(kMaxMachineFileBytes >> 20) +
           " MiB, not a machine file";
}

// `readChunk(buffer, size)` gives how many bytes it read into buffer, 0 at
// the end, or a negative count when reading failed.
template <class ReadChunk>
bool readBoundedText(std::string_view name, ReadChunk&& readChunk, std::string& text, std::string& error,
                     ReadFailure& failure) {
    text.clear();
    failure = ReadFailure::none;
    char chunk[1 << 16];
    for (;;) {
        const std::ptrdiff_t got = readChunk(chunk, sizeof chunk);
        if (got < 0) {
            error = std::string(name) + ": cannot read the file";
            failure = ReadFailure::cannotOpen;
            return false;
        }
        if (got == 0) return true;
        if (text.size() + size_t(got) > kMaxMachineFileBytes) {
            error = tooLargeMessage(name);
            failure = ReadFailure::tooLarge;
            return false;
        }
        text.append(chunk, size_t(got));
    }
}

}  // namespace quarnex::sim
