// AMD model names built from the brand ID, through small simulated machines
// and the host's sequence: -1 and 0, the cache items 23 and 24, then the
// name (31) and the designation (32). Each case also shows the name the
// resolution returns and the designation it leaves in nameWork, before the
// clean-up of codes 31 and 32 (which answers the model key for a name that
// reads "unknow").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/module_state.h"
#include "core/text.h"
#include "modelname/amd_k8_tables.h"
#include "modelname/amd_name_tables.h"
#include "modelname/model_name_dispatcher.h"
#include "simulated_host.h"

namespace quarnex {
namespace {

using testing::machineFromText;
using testing::SimulatedHost;

// Signatures (leaf 1 and leaf 0x80000001 EAX).
constexpr uint32_t k8 = 0x00020FF0;        // before revision F
// Package type 3 turns this into 0x00040F32 through revisionF(). Bits 5..4 are clear here, so the
// OR there can produce each of the four types.
constexpr uint32_t k8RevF = 0x00040F02;    // revision F; bits 5..4 (package type) added per case
// These four signatures have base family 0Fh in bits 11..8, and the family is that plus the
// extended family in bits 27..20: 0Fh + 1 = 10h here, then 0Fh + 3 = 12h, 0Fh + 5 = 14h and 0Fh +
// 6 = 15h.
constexpr uint32_t family10 = 0x00100F42;
constexpr uint32_t family12 = 0x00300F10;
constexpr uint32_t family14 = 0x00500F10;
constexpr uint32_t family15 = 0x00600F12;

// The case tables fill this with designated initializers, which must follow the declaration order,
// so moving a field breaks the cases that set it together with a neighbour. Fields left out keep
// their defaults, and a case needs to state only the registers that matter to it.
struct AmdCpu {
    uint32_t signature;
    uint32_t ext1Ebx = 0;   // brand ID
    uint32_t ext8Ecx = 0;   // cores less one
    uint32_t leaf1Ebx = 0;  // 8-bit brand ID of the older family 0Fh parts
    // At most 48 characters are used, the size of the three brand-string leaves. All 48 may be
    // text, since no terminator has to fit.
    const char* brand = "";
};

// The brand ID fields of families 10h to 14h in leaf 0x80000001 EBX.
constexpr uint32_t brandId(uint32_t packageType, uint32_t pgFlag, uint32_t nameString1, uint32_t partialModel,
                           uint32_t nameString2) {
    // The fields are not masked, so a value that is too large spills into its neighbour:
    // nameString2 and nameString1 must stay below 16 and partialModel below 128. Example: (1, 0,
    // 3, 40, 6) gives 0x10000000 | 0x1800 | 0x280 | 6 = 0x10001A86.
    return packageType << 28 | pgFlag << 15 | nameString1 << 11 | partialModel << 4 | nameString2;
}

// The 16-bit brand ID of revision F parts: String1 in bits 13..9, String2
// split over bits 8..6 and 14, NN in bits 5..0 (bit 15 also sets NN's
// lowest bit).
constexpr uint32_t revisionFBrandId(uint32_t string1, uint32_t string2, uint32_t nn) {
    // Example: (4, 1, 43) gives 0x0800 | 0x4000 | 0x2B = 0x482B, as the low bit of String2 goes to
    // bit 14 and the rest, here 0, to bits 8..6. Bit 15 is never set from arguments in range, so
    // the case that needs it ORs 0x8000 in itself.
    return string1 << 9 | (string2 >> 1) << 6 | (string2 & 1) << 14 | (nn & 0x3F);
}

// Revision F parts read their package type from leaf 0x80000001 EAX bits 5..4.
constexpr uint32_t revisionF(uint32_t packageType) { return k8RevF | packageType << 4; }

// Formats up to 16 characters as the four register values of one brand-string leaf, each with a
// leading blank so that the result can follow the leaf number directly.
std::string registerWords(const char* text) {
    // Zero-filled first, so a text shorter than 16 characters leaves zero bytes in the remaining
    // registers. strnlen stops at 16, because a middle part of a brand string has no terminator of
    // its own there.
    char bytes[16] = {};
    std::memcpy(bytes, text, strnlen(text, 16));
    std::string words;
    for (int r = 0; r < 4; ++r) {
        uint32_t value = 0;
        // Copying the bytes keeps their memory order, which on a little-endian machine is the
        // order CPUID uses: "AMD " becomes 20444D41.
        std::memcpy(&value, bytes + 4 * r, 4);
        char word[12];
        std::snprintf(word, sizeof word, " %08X", value);
        words += word;
    }
    return words;
}

// Writes the text form of a machine: the highest basic and extended leaves once at the top, then
// one block per processor. The position in the list becomes the processor number that resolveOn()
// later asks for.
std::string amdMachine(std::initializer_list<AmdCpu> cpus) {
    std::string text =
        "quarnex-machine 1\n"
        "tolm absent\n"
        "cpuid 0 00000001 68747541 444D4163 69746E65\n"
        "cpuid 80000000 80000008 68747541 444D4163 69746E65\n";
    int n = 0;
    for (const AmdCpu& cpu : cpus) {
        char lines[256];
        // The signature is written to both leaf 1 and leaf 0x80000001, so the two always agree on
        // family and package type. The four lines take about 150 characters, well within the
        // buffer; a further leaf here has to be counted against it.
        std::snprintf(lines, sizeof lines,
                      "cpu %d\n"
                      "cpuid 1 %08X %08X 00000000 178BFBFF\n"
                      "cpuid 80000001 %08X %08X 00000000 00000000\n"
                      "cpuid 80000008 00003030 00000000 %08X 00000000\n",
                      n++, cpu.signature, cpu.leaf1Ebx, cpu.signature, cpu.ext1Ebx, cpu.ext8Ecx);
        text += lines;
        const size_t length = strnlen(cpu.brand, 48);
        // One leaf is written for each started block of 16 characters, so a 39-character brand
        // gives leaves 80000002 to 80000004 and a length of 0 gives none. Testing 16 * k against
        // the length also keeps brand + 16 * k inside the string.
        for (size_t k = 0; k < 3 && 16 * k < length; ++k) {
            text += "cpuid 8000000" + std::to_string(2 + k) + registerWords(cpu.brand + 16 * k) + "\n";
        }
    }
    return text;
}

// Holds the raw and the cleaned answers side by side, as copies, so they stay valid when another
// processor is resolved later. The clean-up shows in the difference: a raw designation " 25u" is
// answered as "25u" and an empty one as "N/A", while the trailing blank of "940 " survives.
struct Resolution {
    std::string name;         // what the resolution returns
    std::string designation;  // what it leaves in nameWork
    std::string code31;
    std::string code32;
};

// Codes 31 and 32 on logical processor `cpu`, after the host's first steps.
Resolution resolveOn(SimulatedHost& host, int cpu) {
    Resolution r;
    r.code31 = host.ask(31, cpu);
    r.code32 = host.ask(32, cpu);
    r.name = resolveModelNameFromSnapshot(host.state());  // on the processor code 32 left selected
    // Has to be read after the direct resolution above, and before any other processor is
    // resolved, because nameWork is shared by the whole module and some paths leave an earlier
    // value in it.
    r.designation = host.state().modelName.nameWork;
    return r;
}

// Runs once per host, before the first resolveOn(), also when the machine has two processors. The
// answers to 23 and 24 are dropped; the calls are made for the sequence.
void startHost(SimulatedHost& host) {
    host.detect();
    host.ask(23);
    host.ask(24);
}

// Code 31 answers the identification's model key for a name that reads
// "unknow".
constexpr const char* modelKey = nullptr;

struct NameCase {
    const char* what;
    // Used to build the machine. expectCase() does not read it, so the two-processor tests can
    // pass their second processor here.
    AmdCpu cpu;
    const char* name;
    const char* designation;
    // A null pointer (modelKey) stands for the model key, which is not known until the host has
    // run. The match on "unknow" ignores case: both "AMD Unknow" and "AMD Processor model unknown"
    // lead to it.
    const char* code31;
    // The model key does not replace a designation: "Processor model unknown" is answered as it is
    // even where code 31 gives the key.
    const char* code32;
};

void expectCase(SimulatedHost& host, const NameCase& c, const Resolution& r) {
    EXPECT_EQ(r.name, c.name) << c.what;
    EXPECT_EQ(r.designation, c.designation) << c.what;
    // The key is read from the snapshot at this moment, so the call must directly follow the
    // resolveOn() of the same processor. Another processor selected in between would supply its
    // own key.
    EXPECT_EQ(r.code31, c.code31 ? c.code31 : host.state().snapshot.snapModelKey) << c.what;
    EXPECT_EQ(r.code32, c.code32) << c.what;
}

// Families 10h, 12h and 14h on a fresh module.
const NameCase kBrandIdCases[] = {
    {"14h partialModel 0 wraps to model number 255",
     {.signature = family14, .ext1Ebx = brandId(0, 0, 1, 0, 1)},
     "AMD C-255 Processor", "C-255 Processor", "AMD C-255 Processor", "C-255 Processor"},
    {"14h dual core has no suffix row for nameString2 9: the name ends with the number",
     {.signature = family14, .ext1Ebx = brandId(0, 0, 1, 51, 9), .ext8Ecx = 1},
     "AMD C-50", "C-50", "AMD C-50", "C-50"},
    {"14h single core with nameString2 9 has that row",
     {.signature = family14, .ext1Ebx = brandId(0, 0, 1, 51, 9)},
     "AMD C-50R Processor", "C-50R Processor", "AMD C-50R Processor", "C-50R Processor"},
    {"14h G-T series",
     {.signature = family14, .ext1Ebx = brandId(0, 0, 4, 57, 7), .ext8Ecx = 1},
     "AMD G-T56L Processor", "G-T56L Processor", "AMD G-T56L Processor", "G-T56L Processor"},
    {"10h package 0, Opteron X2 with the SE suffix",
     {.signature = family10, .ext1Ebx = brandId(0, 0, 0, 43, 10), .ext8Ecx = 1},
     "AMD Opteron(tm) Processor X2 8343 SE", "8343 SE", "AMD Opteron(tm) Processor X2 8343 SE", "8343 SE"},
    {"10h package 0 keeps the maker's misspelling",
     {.signature = family10, .ext1Ebx = brandId(0, 0, 0, 35, 1), .ext8Ecx = 5},
     "Six-Core AMD Operon(tm) Processor 8435 HE", "8435 HE", "Six-Core AMD Operon(tm) Processor 8435 HE",
     "8435 HE"},
    {"10h marked prefix row (0, 1, 0) with suffix row (0, 1, 0)",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 0, 43, 0), .ext8Ecx = 1},
     "AMD Unknow", "134300", modelKey, "134300"},
    {"10h marked prefix row without a suffix row (nameString2 12)",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 0, 43, 12), .ext8Ecx = 1},
     "Duad-Core AMD Opteron(tm) Processor 1343", "1343", "Duad-Core AMD Opteron(tm) Processor 1343", "1343"},
    {"10h package 1, the two blanks of \"u  Processor\"",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 0, 25, 11)},
     "AMD Athlon(tm) LE- 25u  Processor", " 25u", "AMD Athlon(tm) LE- 25u  Processor", "25u"},
    {"10h package 1, Athlon 4300e",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 1, 43, 1), .ext8Ecx = 1},
     "AMD Athlon(tm) 4300e Dual-Core Processor", " 4300e", "AMD Athlon(tm) 4300e Dual-Core Processor", "4300e"},
    {"10h marked prefix row with the longest suffix",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 0, 99, 2), .ext8Ecx = 1},
     "AMD Unknow", "139900B", modelKey, "139900B"},
    {"10h package 0, a three-digit model number before a long suffix",
     {.signature = family10, .ext1Ebx = brandId(0, 0, 2, 127, 13), .ext8Ecx = 3},
     "Embedded AMD Opteron(tm) Processor 83127 Quad-Core Processor", "83127 Quad-Core Processor",
     "Embedded AMD Opteron(tm) Processor 83127 Quad-Core Processor", "83127 Quad-Core Processor"},
    {"10h no prefix row (seven cores)",
     {.signature = family10, .ext1Ebx = brandId(1, 0, 1, 43, 1), .ext8Ecx = 7},
     "AMD Processor Model Unknown ", "", modelKey, "N/A"},
    {"10h package type 2 has no tables: the buffer stays empty",
     {.signature = family10, .ext1Ebx = brandId(2, 0, 1, 43, 1), .ext8Ecx = 1},
     "", "", "N/A", "N/A"},
    {"10h package type 15 has no tables",
     {.signature = family10, .ext1Ebx = brandId(15, 1, 15, 127, 15), .ext8Ecx = 255},
     "", "", "N/A", "N/A"},
    {"12h partialModel 0 gives model number 00",
     {.signature = family12, .ext1Ebx = brandId(1, 0, 1, 0, 1)},
     "AMD A4-3500M APU with Radeon(tm) HD Graphics", " 00M", "AMD A4-3500M APU with Radeon(tm) HD Graphics", "00M"},
    {"12h partialModel 1 also gives 00",
     {.signature = family12, .ext1Ebx = brandId(1, 0, 1, 1, 1)},
     "AMD A4-3500M APU with Radeon(tm) HD Graphics", " 00M", "AMD A4-3500M APU with Radeon(tm) HD Graphics", "00M"},
    {"12h package 2 keeps the maker's misspellings",
     {.signature = family12, .ext1Ebx = brandId(2, 0, 3, 56, 3), .ext8Ecx = 2},
     "AMD Athlon(tm) II X3 355 Triple-Coe Proessor", " 55", "AMD Athlon(tm) II X3 355 Triple-Coe Proessor", "55"},
    {"12h package type 0 has no tables",
     {.signature = family12, .ext1Ebx = brandId(0, 0, 1, 43, 1)},
     "", "", "N/A", "N/A"},
};

// Checks prefix row + number + suffix row for one processor at a time. Family 10h uses
// partialModel as it is (43 in "8343 SE"), while 12h and 14h take one off (51 gives "C-50", 56
// gives "355").
TEST(AmdBrandIdNames, FamiliesTenToFourteen) {
    for (const NameCase& c : kBrandIdCases) {
        // A new host per case keeps the buffers empty at the start. The package types without
        // tables depend on it: they return an empty name here, but the previous processor's name
        // in WhatTheModuleKeeps.
        SimulatedHost host(machineFromText(amdMachine({c.cpu})));
        startHost(host);
        expectCase(host, c, resolveOn(host, 0));
    }
}

// Two processors in one machine: the name of the second after the name of
// the first, for what the module keeps between resolutions.
struct FollowCase {
    const char* what;
    AmdCpu first;
    AmdCpu second;
    // This and the fields below describe the second processor. What the first one resolves to is
    // not checked; it matters through what it leaves behind.
    const char* name;
    const char* designation;
    const char* code31;
    const char* code32;
};

// Resolves to "AMD E-350 Processor", with 36 - 1 = 35 as its number. The designation "E-350
// Processor" it leaves in nameWork is what the follow cases recognise as a kept value.
constexpr AmdCpu bobcatE350 = {.signature = family14, .ext1Ebx = brandId(0, 0, 2, 36, 2), .ext8Ecx = 1};
// Resolves to the prefix "AMD Phenom(tm) II X4 9", the number 40 and " Processor", with
// designation "940 ". The unfinished prefix stays in amdPrefixWork, where the last of the
// empty-slot cases finds it.
constexpr AmdCpu phenom940 = {.signature = family10, .ext1Ebx = brandId(1, 0, 3, 40, 6), .ext8Ecx = 3};

// The name and nameWork are kept independently: a sample or test kit sets a new name over an old
// designation, and a package type without tables does the reverse, keeping the name and emptying
// the designation. In family 14h it is partialModel 1 that gives the sample names; 0 wraps to 255
// and gives an ordinary name.
const FollowCase kFollowCases[] = {
    {"14h engineering sample (pgFlag 0) leaves nameWork",
     bobcatE350, {.signature = family14, .ext1Ebx = brandId(0, 0, 2, 1, 2), .ext8Ecx = 1},
     "AMD Engineering Sample", "E-350 Processor", "AMD Engineering Sample", "E-350 Processor"},
    {"14h thermal test kit (pgFlag 1) leaves nameWork",
     bobcatE350, {.signature = family14, .ext1Ebx = brandId(0, 1, 2, 1, 2), .ext8Ecx = 1},
     "AMD Thermal Test Kit", "E-350 Processor", "AMD Thermal Test Kit", "E-350 Processor"},
    {"10h package type without tables keeps the last name and empties nameWork",
     phenom940, {.signature = family10, .ext1Ebx = brandId(3, 0, 3, 40, 6), .ext8Ecx = 3},
     "AMD Phenom(tm) II X4 940 Processor", "", "AMD Phenom(tm) II X4 940 Processor", "N/A"},
    {"15h names itself by its brand string, leading blanks skipped; nameWork stays",
     bobcatE350, {.signature = family15, .brand = "    AMD FX(tm)-4100 Quad-Core Processor"},
     "AMD FX(tm)-4100 Quad-Core Processor", "E-350 Processor", "AMD FX(tm)-4100 Quad-Core Processor",
     "E-350 Processor"},
    {"15h brand string of all 48 characters",
     phenom940, {.signature = family15, .brand = "AMD Opteron(tm) Processor 6272 Sixteen-Core   XY"},
     "AMD Opteron(tm) Processor 6272 Sixteen-Core   XY", "940 ", "AMD Opteron(tm) Processor 6272 Sixteen-Core   XY",
     "940 "},
};

TEST(AmdBrandIdNames, WhatTheModuleKeeps) {
    for (const FollowCase& c : kFollowCases) {
        SimulatedHost host(machineFromText(amdMachine({c.first, c.second})));
        startHost(host);
        // Called for its effect on the module state, so its result is dropped. It must come before
        // processor 1 is asked, on the same host, or there would be nothing to keep.
        resolveOn(host, 0);
        expectCase(host, {c.what, c.second, c.name, c.designation, c.code31, c.code32}, resolveOn(host, 1));
    }
}

// Guards the fixed-size buffers when table rows are added or lengthened. The state object serves
// for its member sizes alone.
TEST(AmdBrandIdNames, BuffersHoldEveryNameTheTablesBuild) {
    const ModelNameState state;
    size_t longestName = 0;
    for (const AmdFamilyNames* family : {&amdFamily10Names, &amdFamily12Names, &amdFamily14Names}) {
        for (const AmdPackageTables& tables : family->packages) {
            // The maxima are taken separately within each package, so their sum is an upper bound
            // even if no processor combines the longest prefix with the longest suffix.
            size_t prefix = 0, suffix = 0, designationPrefix = 0, designationSuffix = 0;
            for (const AmdPrefixRow& row : tables.prefixes) {
                prefix = std::max(prefix, std::strlen(row.name));
                designationPrefix = std::max(designationPrefix, std::strlen(row.designation));
            }
            for (const AmdSuffixRow& row : tables.suffixes) {
                suffix = std::max(suffix, std::strlen(row.name));
                designationSuffix = std::max(designationSuffix, std::strlen(row.designation));
            }
            // Model numbers have at most three digits.
            longestName = std::max(longestName, prefix + 3 + suffix);
            // Strictly less than the size, which leaves one byte for the terminator. The checks on
            // the other buffers follow the same rule.
            EXPECT_LT(prefix, sizeof state.amdPrefixWork);
            EXPECT_LT(designationPrefix + 3 + designationSuffix, sizeof state.nameWork);
        }
    }
    // Pins the present longest sum, so a longer row fails here even while it still fits the
    // buffer, and the number has to be updated knowingly.
    EXPECT_EQ(longestName, 64u);
    EXPECT_LT(longestName, sizeof state.amdNameBuffer);
    for (const char* brandTemplate : amdK8BrandTable) {
        // An empty slot is a null pointer, which strlen must not receive.
        if (brandTemplate) {
            // Family 0Fh names are cut at 47 characters, so a template must fit within that.
            // Filling does not lengthen it, because two letters are replaced by two digits.
            EXPECT_LE(std::strlen(brandTemplate), 47u) << brandTemplate;
        }
    }
    for (const AmdK8Row& row : amdK8Rows) {
        EXPECT_LE(std::strlen(row.name), 47u) << row.name;
        EXPECT_LT(std::strlen(row.designation), sizeof state.nameWork) << row.designation;
    }
}

// Family 0Fh, revision F and later.
const NameCase kRevisionFCases[] = {
    {"TT with cores field 0: NN + 15",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(4, 1, 43)},
     "AMD Athlon(tm) 64 5800+", "5800+", "AMD Athlon(tm) 64 5800+", "5800+"},
    {"TT with cores field 1: NN + 10 + 15",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(4, 1, 43), .ext8Ecx = 1},
     "AMD Athlon(tm) 64 X2 Dual Core Processor 6800+", "6800+", "AMD Athlon(tm) 64 X2 Dual Core Processor 6800+",
     "6800+"},
    {"PP with NN 1 from bit 15 alone: 1 + 26",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(2, 4, 0) | 0x8000, .ext8Ecx = 1},
     "AMD Athlon(tm) 64 X2 2700+", "2700+", "AMD Athlon(tm) 64 X2 2700+", "2700+"},
    {"RR with NN 10 replaces the placeholder, not the leading 22",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(1, 10, 10), .ext8Ecx = 1},
     "Dual-Core AMD Opteron(tm) Processor 2209", "2209", "Dual-Core AMD Opteron(tm) Processor 2209", "2209"},
    {"RR with NN 1 gives 0: the builder takes over and cuts at 47 characters",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(1, 10, 1), .ext8Ecx = 1},
     "Dual-Core AMD Opteron(tm) Processor 8352 type u", "Processor 8352 type u",
     "Dual-Core AMD Opteron(tm) Processor 8352 type u", "Processor 8352 type u"},
    {"YY: NN + 29",
     {.signature = revisionF(0), .ext1Ebx = revisionFBrandId(2, 12, 31), .ext8Ecx = 1},
     "AMD Turion(tm) 64 X2 Mobile Technology TL-60", "TL-60", "AMD Turion(tm) 64 X2 Mobile Technology TL-60",
     "TL-60"},
    {"ZZ: NN + 57",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(6, 14, 5), .ext8Ecx = 1},
     "AMD Athlon(tm) 64 FX-62 Processor", "FX-62", "AMD Athlon(tm) 64 FX-62 Processor", "FX-62"},
    {"ZZ with NN 50 gives 107: the placeholder stays and no builder runs",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(6, 14, 50), .ext8Ecx = 1},
     "AMD Athlon(tm) 64 FX-ZZ Processor", "FX-ZZ", "AMD Athlon(tm) 64 FX-ZZ Processor", "FX-ZZ"},
    {"String1 and String2 both 0",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(0, 0, 43)},
     "AMD Engineering Sample", "", "AMD Engineering Sample", "N/A"},
    {"NN 0",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(4, 1, 0)},
     "AMD Engineering Sample", "", "AMD Engineering Sample", "N/A"},
    {"no row for the key",
     {.signature = revisionF(2), .ext1Ebx = revisionFBrandId(4, 1, 43)},
     "AMD Processor model unknown", "", modelKey, "N/A"},
};

// Most cases fill a row's two letters: 43 + 15 = 58 gives "5800+". When RR gives 0, the builder
// rereads the same brand ID, 0x341, with the field layout of brandId(): partialModel is 0x34 = 52,
// hence "8352", and nameString2 is 1, which has no suffix row, so " type unknown" is added and cut
// to " type u".
TEST(AmdK8Names, RevisionF) {
    for (const NameCase& c : kRevisionFCases) {
        SimulatedHost host(machineFromText(amdMachine({c.cpu})));
        startHost(host);
        expectCase(host, c, resolveOn(host, 0));
    }
}

// Family 0Fh before revision F: the brand table.
const NameCase kBrandTableCases[] = {
    {"8-bit ID 0x21, slot 4 holds XX: the builder, with brand ID 0, names a thermal test kit",
     {.signature = k8, .leaf1Ebx = 0x21},
     "AMD Thermal Test Kit", "", "AMD Thermal Test Kit", "N/A"},
    {"no brand ID: slot 0",
     {.signature = k8},
     "AMD Engineering Sample", "", "AMD Engineering Sample", "N/A"},
    {"16-bit ID, slot 36 holds ZZ, which is returned as it stands",
     {.signature = k8, .ext1Ebx = 36 << 6 | 5},
     "AMD Athlon(tm) 64 FX-ZZ Processor", "", "AMD Athlon(tm) 64 FX-ZZ Processor", "N/A"},
    {"16-bit ID past the table (slot 63), nothing chosen before: the builder",
     {.signature = k8, .ext1Ebx = 63 << 6 | 5},
     "AMD Processor model unknown", "Processor model unknown", modelKey, "Processor model unknown"},
    {"builder, package type 0: Opteron 8343 SE (suffix rows match whatever the cores)",
     {.signature = k8, .ext1Ebx = brandId(0, 0, 0, 43, 10), .ext8Ecx = 1, .leaf1Ebx = 0x21},
     "Dual-Core AMD Opteron(tm) Processor 8343 SE", "Processor 8343 SE", "Dual-Core AMD Opteron(tm) Processor 8343 SE",
     "Processor 8343 SE"},
    {"builder, package type 0, the pgFlag 1 rows",
     {.signature = k8, .ext1Ebx = brandId(0, 1, 1, 12, 1), .ext8Ecx = 1, .leaf1Ebx = 0x21},
     "Embedded AMD Opteron(tm) Processor12GF HE", "Processor12GF HE", "Embedded AMD Opteron(tm) Processor12GF HE",
     "Processor12GF HE"},
    {"builder, package type 1: the designation after (tm)",
     {.signature = k8, .ext1Ebx = brandId(1, 0, 1, 43, 1), .ext8Ecx = 1, .leaf1Ebx = 0x21},
     "AMD Athlon(tm)4300e Dual-Core ", "4300e Dual-Core ", "AMD Athlon(tm)4300e Dual-Core ", "4300e Dual-Core "},
    {"builder, partialModel 100 and above: no number",
     {.signature = k8, .ext1Ebx = brandId(1, 0, 2, 100, 1), .ext8Ecx = 3, .leaf1Ebx = 0x21},
     "AMD Phenom(tm)00e Quad-Core ", "00e Quad-Core ", "AMD Phenom(tm)00e Quad-Core ", "00e Quad-Core "},
    {"builder, no suffix row: \" type unknown\"",
     {.signature = k8, .ext1Ebx = brandId(1, 0, 0, 48, 12), .leaf1Ebx = 0x21},
     "AMD Athlon(tm) Processor LE-48 type unknown", "Processor LE-48 type unknown", modelKey,
     "Processor LE-48 type unknown"},
    {"builder, long prefix cut at 47 characters",
     {.signature = k8, .ext1Ebx = brandId(1, 0, 0, 43, 9), .ext8Ecx = 3, .leaf1Ebx = 0x21},
     "Quad-Core AMD Opteron(tm) Processor 1343 type u", "Processor 1343 type u",
     "Quad-Core AMD Opteron(tm) Processor 1343 type u", "Processor 1343 type u"},
    {"builder, partialModel 0 with pgFlag 1",
     {.signature = k8, .ext1Ebx = brandId(1, 1, 0, 0, 0), .leaf1Ebx = 0x21},
     "AMD Engineering Sample", "", "AMD Engineering Sample", "N/A"},
    {"builder, package type 2 has no tables",
     {.signature = k8, .ext1Ebx = brandId(2, 0, 0, 43, 0), .leaf1Ebx = 0x21},
     "AMD Processor model unknown", "Processor model unknown", modelKey, "Processor model unknown"},
};

// An 8-bit ID selects slot 4 times its top three bits, so 0x21 gives slot 4; a 16-bit ID selects
// by the bits from 6 up. The builder cases set 0x21 to reach the builder, which then reads
// ext1Ebx. A name cut to "type u" no longer contains "unknow", so code 31 answers it, whereas the
// shorter LE-48 name gives the model key.
TEST(AmdK8Names, BrandTable) {
    for (const NameCase& c : kBrandTableCases) {
        // The host must be new for the slot 63 case: with a template left by an earlier processor,
        // the resolution could reuse it instead of going to the builder.
        SimulatedHost host(machineFromText(amdMachine({c.cpu})));
        startHost(host);
        expectCase(host, c, resolveOn(host, 0));
    }
}

// An empty brand-table slot reuses the template that a revision F part of
// the same machine chose, filled by the brand table's own rules.
constexpr AmdCpu emptySlot28(uint32_t nn) { return {.signature = k8, .leaf1Ebx = 7 << 5 | nn}; }

// The 8-bit ID 7 << 5 | nn selects slot 4 x 7 = 28 and leaves five bits for NN. The kept template
// still has its letters, so each processor fills in its own number: RR with NN 10 was 09 under the
// revision F rule and is 5 x 10 + 45 = 95 here, giving "2295". These names leave nameWork empty,
// whatever the first processor put there.
const FollowCase kEmptySlotCases[] = {
    {"TT: NN + 24",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(4, 12, 39), .ext8Ecx = 1}, emptySlot28(10),
     "AMD Athlon(tm) 64 X2 Dual Core Processor 3400+", "", "AMD Athlon(tm) 64 X2 Dual Core Processor 3400+", "N/A"},
    {"RR: 5 x NN + 45",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(1, 10, 10), .ext8Ecx = 1}, emptySlot28(10),
     "Dual-Core AMD Opteron(tm) Processor 2295", "", "Dual-Core AMD Opteron(tm) Processor 2295", "N/A"},
    {"YY: 2 x NN + 38",
     {.signature = revisionF(0), .ext1Ebx = revisionFBrandId(2, 12, 31), .ext8Ecx = 1}, emptySlot28(5),
     "AMD Turion(tm) 64 X2 Mobile Technology TL-48", "", "AMD Turion(tm) 64 X2 Mobile Technology TL-48", "N/A"},
    {"ZZ: NN + 24",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(6, 14, 50), .ext8Ecx = 1}, emptySlot28(5),
     "AMD Athlon(tm) 64 FX-29 Processor", "", "AMD Athlon(tm) 64 FX-29 Processor", "N/A"},
    {"PP has no rule here and stays",
     {.signature = revisionF(3), .ext1Ebx = revisionFBrandId(2, 4, 1), .ext8Ecx = 1}, emptySlot28(5),
     "AMD Athlon(tm) 64 X2 PP00+", "", "AMD Athlon(tm) 64 X2 PP00+", "N/A"},
    {"RR with NN 11 gives 100: the placeholder stays and the builder runs",
     {.signature = revisionF(1), .ext1Ebx = revisionFBrandId(1, 10, 10), .ext8Ecx = 1}, emptySlot28(11),
     "AMD Thermal Test Kit", "", "AMD Thermal Test Kit", "N/A"},
    {"a family 10h prefix has no placeholder",
     phenom940, {.signature = k8, .ext1Ebx = 25 << 6 | 3},
     "AMD Phenom(tm) II X4 9", "", "AMD Phenom(tm) II X4 9", "N/A"},
};

TEST(AmdK8Names, EmptySlotReusesTheLastTemplate) {
    for (const FollowCase& c : kEmptySlotCases) {
        SimulatedHost host(machineFromText(amdMachine({c.first, c.second})));
        startHost(host);
        // Puts the template into amdPrefixWork. Without this step the empty slot would have
        // nothing to reuse.
        resolveOn(host, 0);
        expectCase(host, {c.what, c.second, c.name, c.designation, c.code31, c.code32}, resolveOn(host, 1));
    }
}

// The brand table's rules for the letters that no revision F template
// carries, with the template put straight into amdPrefixWork.
struct TemplateCase {
    const char* prefixWork;
    // Must stay below 32, since emptySlot28() has five bits for it.
    uint32_t nn;
    const char* name;
};

// A result has to fit two digits: 2 x 31 + 38 = 100 does not, so YY goes to the builder, which
// with brand ID 0 names a test kit. In the line with two pairs TT becomes 1 + 24 = 25 and ZZ
// stays. A text without a known pair is returned unchanged, with its trailing blank.
const TemplateCase kBrandTableRuleCases[] = {
    {"AMD Athlon(tm) 64 Processor XX00+", 10, "AMD Athlon(tm) 64 Processor 3200+"},            // NN + 22
    {"AMD Athlon(tm) 64 Processor VV00+", 10, "AMD Athlon(tm) 64 Processor 1900+"},            // NN + 9
    {"AMD Opteron(tm) Processor 2YY", 31, "AMD Thermal Test Kit"},  // 100: YY stays, the builder runs
    {"Mobile AMD Sempron(tm) Processor TT00+ ZZ", 1, "Mobile AMD Sempron(tm) Processor 2500+ ZZ"},  // first pair only
    {"AMD Processor Model Unknown ", 5, "AMD Processor Model Unknown "},
};

TEST(AmdK8Names, BrandTableRules) {
    for (const TemplateCase& c : kBrandTableRuleCases) {
        SimulatedHost host(machineFromText(amdMachine({emptySlot28(c.nn)})));
        startHost(host);
        // Written after the host's first steps and directly before the resolution, so that nothing
        // in between can replace the template.
        copyText(host.state().modelName.amdPrefixWork, c.prefixWork);
        // The resolution is called directly rather than through code 31, so the name is compared
        // before the clean-up could answer the model key for "AMD Processor Model Unknown ".
        EXPECT_STREQ(resolveModelNameFromSnapshot(host.state()), c.name) << c.prefixWork;
        // The digits go into a copy and the template keeps its letters, also when the builder
        // takes over. If they were written in place, a later processor with an empty slot would
        // repeat this one's number.
        EXPECT_STREQ(host.state().modelName.amdPrefixWork, c.prefixWork);
    }
}

}  // namespace
}  // namespace quarnex
