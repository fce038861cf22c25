// Bounded text helpers for the fixed-size, zero-terminated buffers.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace quarnex {

// Copies `src` into `dst` (capacity `cap`), cutting it to fit; always terminated.
inline void copyText(char* dst, size_t cap, const char* src) {
    if (cap == 0) return;
    size_t n = 0;
    if (src) {
        while (n + 1 < cap && src[n] != '\0') ++n;
        std::memmove(dst, src, n);
    }
    dst[n] = '\0';
}
template <size_t N>
inline void copyText(char (&dst)[N], const char* src) {
    copyText(dst, N, src);
}

// Appends `src` to the text in `dst`, cutting it to fit.
inline void appendText(char* dst, size_t cap, const char* src) {
    size_t len = strnlen(dst, cap);
    if (len + 1 >= cap) return;
    copyText(dst + len, cap - len, src);
}
template <size_t N>
inline void appendText(char (&dst)[N], const char* src) {
    appendText(dst, N, src);
}

#if defined(__GNUC__)
__attribute__((format(printf, 3, 4)))
#endif
inline void formatText(char* dst, size_t cap, const char* format, ...) {
    if (cap == 0) return;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(dst, cap, format, args);
    va_end(args);
    if (n < 0) dst[0] = '\0';
}

// Signed decimal and upper-case hexadecimal without prefix or leading zeros,
// written directly (the stored-item answers are built by these, so they
// cost next to nothing beside the affinity call). Cut to fit like copyText.
inline void digitsText(char* dst, size_t cap, bool negative, uint64_t magnitude, unsigned base) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char reversed[24];
    size_t n = 0;
    do {
        reversed[n++] = kDigits[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    if (negative) reversed[n++] = '-';
    char text[24];
    for (size_t i = 0; i < n; ++i) text[i] = reversed[n - 1 - i];
    text[n] = '\0';
    copyText(dst, cap, text);
}
inline void decimalText(char* dst, size_t cap, int64_t value) {
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    digitsText(dst, cap, value < 0, magnitude, 10);
}
inline void hexText(char* dst, size_t cap, uint32_t value) { digitsText(dst, cap, false, value, 16); }

inline char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Whole-text comparison without regard to letter case.
inline bool equalsIgnoreCase(const char* a, const char* b) {
    while (*a && *b) {
        if (lowerAscii(*a) != lowerAscii(*b)) return false;
        ++a;
        ++b;
    }
    return *a == *b;
}

// Case-sensitive substring search.
inline bool contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// Substring search without regard to letter case.
inline bool containsIgnoreCase(const char* text, const char* part) {
    if (!*part) return true;
    for (; *text; ++text) {
        const char* t = text;
        const char* p = part;
        while (*t && *p && lowerAscii(*t) == lowerAscii(*p)) {
            ++t;
            ++p;
        }
        if (!*p) return true;
    }
    return false;
}

// Reads a decimal integer the way the C library's atoi does: leading white
// space, an optional sign, then digits; no digits gives 0. Saturates instead
// of overflowing.
inline long long parseDecimalPrefix(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = (*text++ == '-');
    long long value = 0;
    while (*text >= '0' && *text <= '9') {
        if (value < 1000000000000LL) value = value * 10 + (*text - '0');
        ++text;
    }
    return negative ? -value : value;
}

// Reads a decimal number with an optional fraction ("0.045", "0.50/0.35"
// reads 0.5) as far as it parses, in thousandths truncated toward zero;
// independent of the C locale. No digits gives 0. The digits are collected
// as one integer, so "0.035" is exactly 35 (0.035 times 1000 in double
// precision is 34.99...). A whole part beyond 10^12 saturates.
inline long long parseThousandths(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = (*text++ == '-');
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (value < 1000000000000LL) value = value * 10 + (*text - '0');
    }
    value *= 1000;
    if (*text == '.') {
        long long place = 100;
        for (++text; *text >= '0' && *text <= '9' && place > 0; ++text, place /= 10) value += (*text - '0') * place;
    }
    return negative ? -value : value;
}

}  // namespace quarnex
