#include <cstring>

#include "core/text.h"
#include "identify/identification_frame.h"

namespace quarnex {

void beginIdentification(ProcessorRecord& record, const char* modelKeyStart, IdentificationTexts& texts) {
    copyText(record.modelKey, modelKeyStart);
    texts = IdentificationTexts{};
    record.lookupSteppingName();
}

void finishIdentification(ProcessorRecord& record, char vendorLetter, const IdentificationTexts& texts) {
    formatText(record.logoName, sizeof record.logoName, "%c%u", vendorLetter, record.logoNumber);
    copyText(record.cpuName, texts.name);
    copyText(record.package, texts.package);
    copyText(record.technology, texts.technology);
}

void extractCodeName(const char* name, char* codeName, unsigned cap) {
    if (cap == 0) return;
    const char* open = std::strchr(name, '(');
    if (!open) {
        copyText(codeName, cap, name);
        return;
    }
    const char* start = open + 1;
    const char* close = std::strchr(start, ')');
    const size_t length = close ? size_t(close - start) : std::strlen(start);
    const size_t kept = length < cap ? length : cap - 1;
    std::memcpy(codeName, start, kept);
    codeName[kept] = '\0';
}

void ProcessorRecord::identifyProcessor() {
    if (vendorCode == 1) {
        identifyIntel();
    } else if (vendorCode == 2) {
        identifyAmd();
    } else {
        identifyOtherVendor();
    }
    extractCodeName(cpuName, codeName, sizeof codeName);
}

}  // namespace quarnex
