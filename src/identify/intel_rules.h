// The decision tables of Intel identification: rows of conditions on the
// record and the name, model key, logo, package and technology they choose.
// Rows are tried from the top; the first row whose conditions hold decides.
#pragma once

#include <cstdint>
#include <span>

#include "core/brand_text.h"
#include "core/processor_record.h"
#include "core/table_text.h"
#include "identify/identification_frame.h"

namespace quarnex::intel {

// The texts of the rows, held in the rows, each field a little wider than
// its longest text.
using BrandWord = TableText<16>;      // a word searched in the brand string
using ChoiceName = TableText<36>;     // "Core 2 Extreme QX6800 (Kentsfield)"
using ModelKeyText = TableText<28>;   // "intel Mobile Pentium III-M"
using PackageText = TableText<16>;    // "Socket 603/604"
using TechnologyText = TableText<8>;  // "0.065"

// A condition on one number of the record, compared as a signed value. The
// bounds the tables give are small, so a row keeps them in 32 bits; a bound
// on one side only is a kind of its own, so that no value is too large for it.
struct Match {
    enum class Kind : uint8_t { any, between, atLeast, atMost, oneOf, otherThan, odd };
    Kind kind = Kind::any;
    int32_t first = 0;
    int32_t second = 0;

    constexpr bool given() const { return kind != Kind::any; }
    constexpr bool holds(int64_t value) const {
        switch (kind) {
        case Kind::any: return true;
        case Kind::between: return value >= first && value <= second;
        case Kind::atLeast: return value >= first;
        case Kind::atMost: return value <= first;
        case Kind::oneOf: return value == first || value == second;
        case Kind::otherThan: return value != first;
        case Kind::odd: return value % 2 == 1;
        }
        return false;
    }
};

// A bound of a row; one outside 32 bits does not compile.
consteval int32_t bound(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) throw "a bound outside 32 bits";
    return static_cast<int32_t>(value);
}

consteval Match exactly(int64_t value) { return {Match::Kind::between, bound(value), bound(value)}; }
consteval Match atLeast(int64_t value) { return {Match::Kind::atLeast, bound(value), 0}; }
consteval Match atMost(int64_t value) { return {Match::Kind::atMost, bound(value), 0}; }
consteval Match above(int64_t value) { return atLeast(value + 1); }
consteval Match below(int64_t value) { return atMost(value - 1); }
consteval Match oneOf(int64_t a, int64_t b) { return {Match::Kind::oneOf, bound(a), bound(b)}; }
consteval Match otherThan(int64_t value) { return {Match::Kind::otherThan, bound(value), 0}; }
consteval Match odd() { return {Match::Kind::odd, 0, 0}; }
consteval Match nonZero() { return otherThan(0); }

// Conditions on the record that must all hold; a field left out is no
// condition. L2 and L3 in KB; threadCount is logical processors per core,
// osProcessors the processors the operating system reports.
struct Test {
    bool overDrive = false;  // processor type 1
    Match stepping;
    Match brandIndex;
    Match l2;
    Match l3;
    Match platformId;
    Match coreCount;
    Match threadCount;
    Match osProcessors;
    BrandWord brandHas = {};  // case-sensitive, anywhere in the brand string
    BrandWord brandAlsoHas = {};
    BrandWord brandLacks = {};
    double busClockAtLeast = 0.0;  // nominal bus clock in MHz; 0 is no condition
};

// One row: the conditions of `when` hold and, when any `either` test is
// given, at least one of them holds too. An outcome left out keeps what the
// model line (or the start of the run) set: name "", model key, logo,
// package and technology of the model.
struct Choice {
    Test when;
    Test either[3];
    ChoiceName name = {};
    ModelKeyText modelKey = {};
    uint32_t logo = 0;
    PackageText package = {};
    TechnologyText technology = {};
};

// What every row of one model shares; the line applies when the model
// matches and its conditions hold, then its choices decide.
struct ModelLine {
    Match model;
    Test when;
    Test either[3];
    TechnologyText technology = {};
    PackageText package = {};
    bool packageFromPlatform = false;  // family 15: the package the platform identifier names
    uint32_t clockMethod = 0;          // 0: the clock method is not written
    uint32_t logo = 0;                 // 0: the logo of the family
    ModelKeyText modelKey = {};
    std::span<const Choice> choices;
};

// The values a run works on; the frame copies them into the record at the end.
struct IntelWork {
    IdentificationTexts texts;
    uint32_t logo = 10;
};

bool holds(const Test& test, const ProcessorRecord& record);
bool holdsWithEither(const Test& when, std::span<const Test> either, const ProcessorRecord& record);

// Applies the first matching choice; a table without a match changes nothing.
void decide(std::span<const Choice> choices, ProcessorRecord& record, IntelWork& work);

// Finds the first line for `model` whose conditions hold, applies it and its
// choices; returns false when no line applies.
bool decideByModel(std::span<const ModelLine> lines, uint32_t model, ProcessorRecord& record, IntelWork& work);

// Family 15, models 2 to 4: the package that the platform identifier names.
const char* platformPackage(uint32_t platformId);

// Family 15: Itanium 2 and the Pentium 4 line.
void identifyFamily15(ProcessorRecord& record, IntelWork& work);

// Family 6 with a full model of 16 or more.
void identifyFamily6Later(ProcessorRecord& record, IntelWork& work);

}  // namespace quarnex::intel
