// The frame that the vendor identification routines share: start values,
// then the decision tree fills the work texts, then the copy-out.
#pragma once

#include "core/processor_record.h"

namespace quarnex {

struct IdentificationTexts {
    char name[65] = {};
    char package[68] = {};
    char technology[65] = {};
};

// Sets the vendor's start model key, leaves the work texts empty and looks up
// the stepping name.
void beginIdentification(ProcessorRecord& record, const char* modelKeyStart, IdentificationTexts& texts);

// Builds the logo name from the vendor letter and the final logo number, then
// copies the work texts into the record.
void finishIdentification(ProcessorRecord& record, char vendorLetter, const IdentificationTexts& texts);

// The code name: the text in the first parentheses of the name, else the
// whole name.
void extractCodeName(const char* name, char* codeName, unsigned cap);

}  // namespace quarnex
