// Readers of the four machine-file spellings (told apart by content).
#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "sim/machine.h"

namespace quarnex::sim {

// Reads a machine from `text`; `name` is used in messages. On failure returns
// false and sets `error` to "NAME:LINE: what is wrong" (or "NAME: ..." when no
// line is to blame).
bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error);

// The largest machine file read; the largest public dump is well under 1 MiB.
inline constexpr size_t kMaxMachineFileBytes = size_t(16) << 20;

// Reads the file at `path`; a missing or unreadable file is an error too, and
// so is one larger than kMaxMachineFileBytes (refused before it is read when
// it is a regular file, and never read past the limit otherwise).
bool readMachineFile(const std::string& path, Machine& out, std::string& error);

// Reads a machine from a stream (standard input), at most
// kMaxMachineFileBytes of it.
bool readMachineStream(std::string_view name, std::istream& in, Machine& out, std::string& error);

// Writes `machine` as a native machine file: CPUID and registers of every
// processor, whether the component is there, and the system's processor
// report.
std::string writeNativeMachine(const Machine& machine, std::string_view comment);

}  // namespace quarnex::sim
