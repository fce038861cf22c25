// Readers of the four machine-file spellings (told apart by content).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

#include "sim/machine.h"

namespace quarnex::sim {

// Why a read failed: the file could not be opened or read, it is larger than
// the readers take, a record of it is cut short, or it is not a machine file
// (or a line of it cannot be read).
enum class ReadFailure : uint8_t { none, cannotOpen, tooLarge, truncated, notAMachine };

// Reads a machine from `text`; `name` is used in messages. On failure returns
// false and sets `error` to "NAME:LINE: what is wrong" (or "NAME: ..." when no
// line is to blame).
bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error);
bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error,
                     ReadFailure& failure);

// The largest machine file read; the largest public dump is well under 1 MiB.
inline constexpr size_t kMaxMachineFileBytes = size_t(16) << 20;

// Reads the file at `path`; a missing or unreadable file is an error too, and
// so is one larger than kMaxMachineFileBytes (refused before it is read when
// it is a regular file, and never read past the limit otherwise).
bool readMachineFile(const std::string& path, Machine& out, std::string& error);
bool readMachineFile(const std::string& path, Machine& out, std::string& error, ReadFailure& failure);

// Reads a machine from a stream (standard input), at most
// kMaxMachineFileBytes of it.
bool readMachineStream(std::string_view name, std::istream& in, Machine& out, std::string& error);
bool readMachineStream(std::string_view name, std::istream& in, Machine& out, std::string& error,
                       ReadFailure& failure);

// The bytes of the file at `path` or of a stream, with the checks of
// readMachineFile and readMachineStream, for a reader that reads them once
// and gives them to readMachineText.
bool readFileText(const std::string& path, std::string& text, std::string& error, ReadFailure& failure);
bool readStreamText(std::string_view name, std::istream& in, std::string& text, std::string& error,
                    ReadFailure& failure);
bool readStreamText(std::string_view name, std::FILE* in, std::string& text, std::string& error,
                    ReadFailure& failure);

// Writes `machine` as a native machine file: CPUID and registers of every
// processor, whether the component is there, and the system's processor
// report. Version 2 (what --raw writes) ends with an `end` line, which a
// reader of a file cut short misses; version 1 ends with the file.
std::string writeNativeMachine(const Machine& machine, std::string_view comment, int version = 1);

}  // namespace quarnex::sim
