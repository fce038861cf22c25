// A JSON string of printable ASCII: what the command's --json and the
// identification library's JSON write for a text. Other bytes as \u00XX
// (the byte's Latin-1 code point), so the output is plain ASCII whatever a
// processor's registers or a machine file hold.
#pragma once
#include <string>
#include <string_view>

namespace quarnex {

inline void appendJsonText(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    out += '"';
}

}  // namespace quarnex
