// Readers of the four machine-file spellings (told apart by content).
#pragma once
#include <string>
#include <string_view>

#include "sim/machine.h"

namespace quarnex::sim {

// Reads a machine from `text`; `name` is used in messages. On failure returns
// false and sets `error` to "NAME:LINE: what is wrong" (or "NAME: ..." when no
// line is to blame).
bool readMachineText(std::string_view name, std::string_view text, Machine& out, std::string& error);

// Reads the file at `path`; a missing or unreadable file is an error too.
bool readMachineFile(const std::string& path, Machine& out, std::string& error);

// Writes `machine` as a native machine file (CPUID of every processor).
std::string writeNativeMachine(const Machine& machine, std::string_view comment);

}  // namespace quarnex::sim
