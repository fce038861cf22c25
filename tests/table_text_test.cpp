// The text a table row holds: what it reads as, and the conditionals that
// would leave a pointer into a temporary, which must not compile.
#include <gtest/gtest.h>

#include <concepts>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/table_text.h"

namespace quarnex {
namespace {

struct Row {
    TableText<6> name = {};
    TableText<6> other = {};
};

constexpr Row kRows[] = {{.name = "Penryn"}, {.name = "", .other = "x"}, {}};

// A row's text beside a literal in a conditional is a temporary, whose
// pointer would dangle: taking it does not compile. Beside a pointer the
// conditional is a pointer into the row; beside nullptr it does not compile.
template <typename Text>
concept PointerBesideALiteral = requires(bool which, const Text& text) {
    { which ? text : "literal" } -> std::convertible_to<const char*>;
};
template <typename Text>
concept BesideNull = requires(bool which, const Text& text) { which ? text : nullptr; };
static_assert(!PointerBesideALiteral<TableText<6>>);
static_assert(!BesideNull<TableText<6>>);
static_assert(std::is_same_v<decltype(true ? kRows[0].name : static_cast<const char*>(nullptr)), const char*>);
// Built at compile time only: no conversion from a pointer at run time.
static_assert(!std::is_convertible_v<const char*, TableText<6>>);
static_assert(!std::is_convertible_v<std::nullptr_t, TableText<6>>);
static_assert(std::is_trivially_copyable_v<Row>);

TEST(TableText, ReadsAsThePointerItReplaces) {
    EXPECT_STREQ(kRows[0].name, "Penryn");
    EXPECT_EQ(kRows[0].name.view(), "Penryn");
    EXPECT_TRUE(kRows[0].name.present());
    EXPECT_EQ(kRows[0].other.get(), nullptr);  // left out: no text
    // An empty text is a text, not the absence of one.
    ASSERT_NE(kRows[1].name.get(), nullptr);
    EXPECT_STREQ(kRows[1].name, "");
    EXPECT_EQ(kRows[2].name.get(), nullptr);
    EXPECT_TRUE(kRows[2].name.view().empty());
    // The pointer is into the row itself.
    const char* text = kRows[0].name;
    EXPECT_GE(static_cast<const void*>(text), static_cast<const void*>(&kRows[0]));
    EXPECT_LT(static_cast<const void*>(text), static_cast<const void*>(&kRows[1]));
    const bool first = std::strlen(kRows[1].other) == 1;
    EXPECT_EQ(first ? kRows[0].name : static_cast<const char*>(nullptr), kRows[0].name.get());
}

}  // namespace
}  // namespace quarnex
