// AMD identification: the pieces of identifyAmd that its family branches and
// the tests share.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/processor_record.h"
#include "core/table_text.h"
#include "identify/identification_frame.h"

namespace quarnex {

// A set of small values (models, brand indexes, package bits), written as a
// list in the tables. A listed value of 64 or more is never a member, so a
// hardware-given index outside the tables matches only a row for every value.
struct ValueSet {
    uint64_t bits = 0;
    bool everything = false;

    constexpr ValueSet() = default;
    constexpr ValueSet(std::initializer_list<unsigned> values) {
        for (unsigned v : values) bits |= v < 64 ? uint64_t(1) << v : 0;
    }
    static constexpr ValueSet range(unsigned first, unsigned last) {
        ValueSet set;
        for (unsigned v = first; v <= last && v < 64; ++v) set.bits |= uint64_t(1) << v;
        return set;
    }
    // Every value: the "any other" row of a table.
    static constexpr ValueSet all() {
        ValueSet set;
        set.everything = true;
        return set;
    }
    constexpr bool contains(uint32_t value) const {
        return everything || (value < 64 && ((bits >> value) & 1u) != 0);
    }
};

// Working values of one identifyAmd run.
struct AmdWork {
    IdentificationTexts& texts;  // the frame's name, package and technology
    uint32_t logo = 1;
    bool multiProcessorCapable = false;  // bit 19 of 0x80000001 EDX
};

// Everything identifyAmd decides after the stepping-name lookup, with the
// copy-out at the end; `steppingName` is read as it stands.
void identifyAmdAfterLookup(ProcessorRecord& record, IdentificationTexts& texts);

// The K8 branch (family 15 without extended family) and the branch of
// display family 16. Both write `cpuName`, `modelKey` and `package` of the
// record directly; a row that names nothing leaves `cpuName` as the earlier
// run left it. The technology and the logo go into `work`.
void identifyAmdK8(ProcessorRecord& record, AmdWork& work);
void identifyAmdFamily16(ProcessorRecord& record, AmdWork& work);

// The logo numbers that the brand string overrides, after every branch.
uint32_t correctAmdLogo(const char* brandString, uint32_t logo);

}  // namespace quarnex
