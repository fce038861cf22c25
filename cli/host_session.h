// The host's sequence of queries, as a host program runs it.
#pragma once
#include <array>
#include <string>

namespace quarnex::cli {

inline constexpr int kFirstCode = -1;
inline constexpr int kLastCode = 36;
inline constexpr int kCodeCount = kLastCode - kFirstCode + 1;

struct SessionAnswers {
    std::array<std::string, kCodeCount> byCode;  // index: code + 1
    const std::string& operator[](int code) const { return byCode[size_t(code - kFirstCode)]; }
};

// -1, then 0 with -1's answer as port text, then 1 to 36 in order.
SessionAnswers runHostSequence(int affinityArg);

// What each code answers, for the labelled report ("" for codes without an item).
const char* codeLabel(int code);

}  // namespace quarnex::cli
