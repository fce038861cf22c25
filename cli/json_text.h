// Texts in the command's JSON output.
#pragma once
#include <string>

namespace quarnex::cli {

// Appends `bytes` as a JSON string: quotes and backslashes escaped, every
// byte outside printable ASCII written as \u00XX (the answers are
// single-byte texts, not UTF-8).
void appendJsonString(std::string& out, const std::string& bytes);

}  // namespace quarnex::cli
