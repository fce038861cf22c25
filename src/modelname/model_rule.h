// The row type of the Intel model tables and the engine that walks them.
//
// A table is an ordered list of rules, tried from the top; the first rule
// whose conditions all hold gives the model name and, where it has one, the
// model designation copied into nameWork. A condition left at its default
// value is not tested, so a rule with no conditions is an "otherwise" rule.
//
// A rule holds its texts; each capacity is a little above the longest text
// the tables give that field. A text pointer is good as long as the table's
// row is: take it from the row in the table, never from a copy.
#pragma once
#include <cstdint>
#include <span>

#include "core/model_name_state.h"
#include "core/table_text.h"

namespace quarnex {

// A yes/no condition that a rule may leave out.
enum class Need : uint8_t { any, yes, no };

struct ModelRule {
    // packageText equals this text, or does not equal it (letter case ignored).
    TableText<8> package = {};
    TableText<8> packageNot = {};
    // l2Text equals one of these texts (letter case ignored).
    TableText<14> l2[4] = {};
    // l3Text equals this text, or does not equal it (letter case ignored).
    TableText<14> l3 = {};
    TableText<14> l3Not = {};
    // technologyText equals this text (letter case ignored).
    TableText<6> technology = {};
    // Each text occurs in brandText (letter case significant).
    TableText<8> brandHas[2] = {};
    // coreCount equals, or does not equal.
    int32_t cores = 0;
    int32_t coresNot = 0;
    // threadCount equals, does not equal, is below.
    int32_t threads = 0;
    int32_t threadsNot = 0;
    int32_t threadsFewerThan = 0;
    // tdpClass equals one of powerClass / powerClassOr, or is not powerClassNot.
    int32_t powerClass = -1;
    int32_t powerClassOr = -1;
    int32_t powerClassNot = -1;
    // unlockedRatio is 1.
    Need unlocked = Need::any;
    // maxMultiplier is -1.
    Need maxMultiplierMinusOne = Need::any;
    // perfStatusBit31Clear is not 0.
    Need ratioFlag = Need::any;
    // graphicsDeviceId equals, or equals neither of two values.
    uint32_t graphicsId = 0;
    uint32_t graphicsIdNot[2] = {};
    // CPUID leaf 1 EAX: whole, AND 0xFFFF0 (stepping ignored), AND 0xFFF.
    uint32_t signature = 0;
    uint32_t model = 0;
    uint32_t signatureLowBits = 0;
    // 0x700 <= (leaf 1 EAX AND 0xFFFFF) <= 0xFFE.
    Need signatureInRange = Need::any;
    // Leaf 1 ECX bits 18, 13, 6 and 5.
    Need dca = Need::any;
    Need cx16 = Need::any;
    Need smx = Need::any;
    Need vmx = Need::any;
    // Leaf 6 EAX bit 1.
    Need turbo = Need::any;
    // Leaf 0x80000001 EDX bit 20 and ECX bit 0.
    Need xd = Need::any;
    Need lahf64 = Need::any;

    // The result: name and designation (nullptr leaves nameWork as it is),
    // or, when pick holds names, the pick of pickByExtensions among the
    // 64-bit, execute-disable and plain names.
    TableText<32> name = {};
    TableText<10> designation = {};
    TableText<22> pick[3] = {};
};

struct ModelTable {
    std::span<const ModelRule> rules;
};

// CPUID leaf 1 ECX value and three names; returns the 64-bit name when
// CMPXCHG16B is reported, else the execute-disable name when leaf 0x80000001
// reports XD, else the plain name, and copies the chosen name into nameWork.
const char* pickByExtensions(uint32_t leaf1Ecx, const char* name64, const char* nameXd, const char* namePlain,
                             ModelNameState& state);

// The result of the first rule of `table` that holds for state.inputs (and
// the CPUID values that its conditions read); writes its designation.
const char* runModelTable(const ModelTable& table, ModelNameState& state);

// Index of the first rule that holds, or the rule count when none does
// (every table ends with an otherwise rule). Does not touch nameWork.
size_t firstMatchingRule(const ModelTable& table, const ModelNameInputs& inputs);

}  // namespace quarnex
