// Machines read from a C++ stream: a file of its own so that a program
// that reads only files and standard input does not link the streams.
#include <istream>

#include "sim/bounded_read.h"
#include "sim/machine_reader.h"

namespace quarnex::sim {

bool readStreamText(std::string_view name, std::istream& in, std::string& text, std::string& error,
                    ReadFailure& failure) {
    return readBoundedText(
        name,
        [&in](char* buffer, size_t size) -> std::ptrdiff_t {
            if (!in) return in.bad() ? -1 : 0;  // a read that failed is no end
            in.read(buffer, std::streamsize(size));
            const std::streamsize got = in.gcount();
            return got == 0 && in.bad() ? -1 : std::ptrdiff_t(got);
        },
        text, error, failure);
}

bool readMachineStream(std::string_view name, std::istream& in, Machine& out, std::string& error) {
    ReadFailure failure = ReadFailure::none;
    return readMachineStream(name, in, out, error, failure);
}

bool readMachineStream(std::string_view name, std::istream& in, Machine& out, std::string& error,
                       ReadFailure& failure) {
    std::string text;
    return readStreamText(name, in, text, error, failure) && readMachineText(name, text, out, error, failure);
}

}  // namespace quarnex::sim
