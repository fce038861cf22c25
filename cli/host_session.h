// The host's sequence of queries, as a host program runs it, and what each
// query code answers.
#pragma once
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"

namespace quarnex::cli {

inline constexpr int kFirstCode = -1;
inline constexpr int kLastCode = 36;
inline constexpr int kCodeCount = kLastCode - kFirstCode + 1;

struct SessionAnswers {
    std::array<std::string, kCodeCount> byCode;  // index: code + 1
    const std::string& operator[](int code) const { return byCode[size_t(code - kFirstCode)]; }
};

// Called around query code 0, the one call that can wait (clock windows,
// sleeps): `before` gets the answer of code -1.
struct DetectionHooks {
    std::function<void(const std::string& portAnswer)> before;
    std::function<void()> after;
};

// -1, then 0 with -1's answer as port text, then 1 to 36 in order.
SessionAnswers runHostSequence(int affinityArg, const DetectionHooks& hooks = {});

// One query code that answers an item: its constant in quarnex.h, its key
// (the JSON-friendly name used by --query and the Python module), its label
// in the report and the unit the report adds to a number. The entry holds
// its texts.
struct CodeInfo {
    int code;
    TableText<20> constant;
    TableText<18> key;
    TableText<18> label;
    TableText<4> unit;
    TableText<68> answers;  // what it answers, for --list-codes
};

// Every code that answers an item, in code order (15 to 20 and 29 have none).
std::span<const CodeInfo> answeringCodes();
// The entry of `code`; nullptr for a code without an item.
const CodeInfo* codeInfo(int code);
// Reads a code given as a number (-1 to 36), a constant (QV_BRAND) or a key
// (brand), without regard to letter case; false when it names none.
bool parseCode(std::string_view text, int& code);

}  // namespace quarnex::cli
