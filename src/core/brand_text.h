// Bounded searches of the record's brand string.
#pragma once

#include "core/processor_record.h"
#include "core/text.h"

namespace quarnex {

// The brand string as a terminated text, whatever its 52-byte field holds: a
// search or copy never reads past the field.
struct BoundedBrand {
    explicit BoundedBrand(const ProcessorRecord& record) { copyText(text, record.brandString); }
    char text[sizeof(ProcessorRecord::brandString) + 1];
};

// Case-sensitive substring search of the brand string, within its field.
inline bool brandHas(const ProcessorRecord& record, const char* word) {
    return contains(BoundedBrand(record).text, word);
}

}  // namespace quarnex
