// The terminal the command writes to: whether a stream is one, and whether
// it shows colour escapes.
#pragma once
#include <cstdio>

namespace quarnex::cli {

bool isTerminal(std::FILE* stream);
// Prepares `stream`, a terminal, for colour escapes; false when it cannot
// show them.
bool enableColour(std::FILE* stream);

}  // namespace quarnex::cli
