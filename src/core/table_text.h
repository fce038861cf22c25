// A text held inside a row of a constant table instead of pointed to.
//
// A table whose rows hold pointers to their texts has to be written by the
// loader when a position-independent program or library is loaded: every
// pointer is relocated, so every page of the table is copied and kept
// resident whether or not a lookup reads it, and the relocation is a good
// part of the program's start. A row that holds its texts has no pointer;
// the table is read-only data, paged in only where a lookup reaches it.
//
// A TableText reads as the `const char*` it replaces: nullptr where the row
// gives no text (a field left out, or `{}`), else the text, which lives as
// long as the row does. Rows are built at compile time only: a text longer
// than the capacity does not compile. A pointer taken from a row is only as good as the row; take it
// from the table's row, never from a copy of it.
#pragma once
#include <cstddef>
#include <string_view>

namespace quarnex {

template <std::size_t Capacity>
class TableText {
public:
    constexpr TableText() = default;  // no text
    // A row's text, written as a literal. Nothing else converts to a
    // TableText, nullptr included, so that `row.text` beside a pointer in a
    // conditional gives a pointer into the row.
    template <std::size_t N>
    consteval TableText(const char (&text)[N]) {
        std::size_t length = 0;
        while (text[length] != '\0') {
            if (length == Capacity) throw "a table text longer than its field";
            text_[length] = text[length];
            ++length;
        }
        present_ = true;
    }

    constexpr const char* get() const& { return present_ ? text_ : nullptr; }
    constexpr operator const char*() const& { return get(); }
    // The text, empty where the row gives none.
    constexpr std::string_view view() const& { return present_ ? std::string_view(text_) : std::string_view(); }
    constexpr bool present() const { return present_; }
    // A temporary's text would dangle at the end of the expression: the
    // pointer is taken from a row, never from a TableText made on the way
    // (`which ? row.text : "literal"` is one).
    const char* get() const&& = delete;
    operator const char*() const&& = delete;
    std::string_view view() const&& = delete;

private:
    char text_[Capacity + 1] = {};
    bool present_ = false;
};

}  // namespace quarnex
