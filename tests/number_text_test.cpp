// The number texts of the answers: the same text as the C library's "%lld"
// and "%X", cut to the buffer in the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "core/text.h"

namespace {

TEST(NumberText, DecimalAsTheCLibraryWritesIt) {
    const int64_t values[] = {0, 1, -1, 9, 10, -10, 15, 2147483647, -2147483647 - 1, 4294967295LL,
                              std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    for (int64_t value : values) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%lld", static_cast<long long>(value));
        char text[32];
        quarnex::decimalText(text, sizeof text, value);
        EXPECT_STREQ(text, expected) << value;
    }
}

TEST(NumberText, HexAsTheCLibraryWritesIt) {
    const uint32_t values[] = {0, 1, 9, 10, 15, 16, 0x1A, 0xFF, 0x106A5, 0x80000000u, 0xFFFFFFFFu};
    for (uint32_t value : values) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%X", static_cast<unsigned>(value));
        char text[16];
        quarnex::hexText(text, sizeof text, value);
        EXPECT_STREQ(text, expected) << value;
    }
}

TEST(NumberText, CutToTheBuffer) {
    const struct {
        size_t cap;
        int64_t value;
        const char* expected;
    } cases[] = {
        {.cap = 3, .value = 12345, .expected = "12"},
        {.cap = 3, .value = -12345, .expected = "-1"},
        {.cap = 1, .value = 7, .expected = ""},
        {.cap = 6, .value = 12345, .expected = "12345"},
    };
    for (const auto& c : cases) {
        char text[8] = "xxxxxxx";
        quarnex::decimalText(text, c.cap, c.value);
        EXPECT_STREQ(text, c.expected) << c.value << " in " << c.cap;
    }
    char untouched[4] = "abc";
    quarnex::hexText(untouched, 0, 0xABCDu);
    EXPECT_STREQ(untouched, "abc");
}

}  // namespace
