// Bounded searches of the record's brand string.
#pragma once
#include <cstring>
#include <string_view>

#include "core/processor_record.h"
#include "core/text.h"

namespace quarnex {

// The brand string as a terminated text, whatever its 52-byte field holds: a
// search or copy never reads past the field.
struct BoundedBrand {
    explicit BoundedBrand(const ProcessorRecord& record) { copyText(text, record.brandString); }
    char text[sizeof(ProcessorRecord::brandString) + 1];
};

// Case-sensitive substring search of the brand string, within its field
// (no copy: the rule tables ask it once per row).
inline bool brandHas(const ProcessorRecord& record, const char* word) {
    const std::string_view brand(record.brandString, strnlen(record.brandString, sizeof record.brandString));
    return brand.find(word) != std::string_view::npos;
}

}  // namespace quarnex
