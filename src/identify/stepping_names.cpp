#include "identify/stepping_names.h"

#include "core/brand_text.h"
#include "core/table_text.h"
#include "core/text.h"

namespace quarnex {

namespace {

using SteppingName = TableText<10>;  // "BH9-E4", "C0/C1"

struct SteppingRow {
    uint32_t key;
    SteppingName name;
};

// A name that needs more than the signature: the brand string holds one of
// the texts, or the level-2 size is the one given. Tried before the plain
// table, from the top; a key whose refinements all fail takes its plain row.
struct SteppingRefinement {
    uint32_t key = 0;
    TableText<8> brandHasAny[5] = {};  // "2.66", "Xeon"
    uint32_t cacheL2 = 0;
    SteppingName name = "";
};

// Intel: leaf-1 signature, low 20 bits (extended model, processor type,
// family, model, stepping). Every key has processor type 0.
constexpr SteppingRow kIntelSteppings[] = {
    // family 5, extended model 0
    {.key = 0x00517, .name = "D1"}, {.key = 0x0051A, .name = "tA0"}, {.key = 0x00525, .name = "C2"},
    {.key = 0x0052C, .name = "C2"}, {.key = 0x00543, .name = "B1"}, {.key = 0x00544, .name = "A3"},
    {.key = 0x00581, .name = "A0"}, {.key = 0x00582, .name = "B2"},
    // family 6, extended model 0
    {.key = 0x00611, .name = "B0"}, {.key = 0x00612, .name = "C0"}, {.key = 0x00616, .name = "sA0"},
    {.key = 0x00617, .name = "sA1"}, {.key = 0x00619, .name = "sB1"}, {.key = 0x00632, .name = "TdB0"},
    {.key = 0x00633, .name = "C0"}, {.key = 0x00634, .name = "C1"}, {.key = 0x00650, .name = "A0"},
    {.key = 0x00651, .name = "A1"}, {.key = 0x00652, .name = "B0"}, {.key = 0x00653, .name = "B1"},
    {.key = 0x00660, .name = "mA0"}, {.key = 0x00665, .name = "mB0"}, {.key = 0x0066A, .name = "A0"},
    {.key = 0x00672, .name = "B0"}, {.key = 0x00673, .name = "C0"}, {.key = 0x00681, .name = "A2"},
    {.key = 0x00683, .name = "B0"}, {.key = 0x00686, .name = "C0"}, {.key = 0x0068A, .name = "D0"},
    {.key = 0x00695, .name = "B1"}, {.key = 0x006A0, .name = "A0"}, {.key = 0x006A1, .name = "A1"},
    {.key = 0x006B1, .name = "A1"}, {.key = 0x006B4, .name = "B1"}, {.key = 0x006D6, .name = "B1"},
    {.key = 0x006D8, .name = "C0"}, {.key = 0x006E4, .name = "C0"}, {.key = 0x006E8, .name = "C0"},
    {.key = 0x006F1, .name = "A1"}, {.key = 0x006F2, .name = "L2"}, {.key = 0x006F4, .name = "B0"},
    {.key = 0x006F5, .name = "B1"}, {.key = 0x006F6, .name = "B2"}, {.key = 0x006F7, .name = "B3"},
    {.key = 0x006F9, .name = "E0"}, {.key = 0x006FB, .name = "G0"}, {.key = 0x006FD, .name = "M0"},
    // family F, extended model 0
    {.key = 0x00F07, .name = "B2"}, {.key = 0x00F0A, .name = "C1"}, {.key = 0x00F11, .name = "C0"},
    {.key = 0x00F12, .name = "D0"}, {.key = 0x00F13, .name = "E0"}, {.key = 0x00F24, .name = "B0"},
    {.key = 0x00F25, .name = "M0"}, {.key = 0x00F26, .name = "C0"}, {.key = 0x00F27, .name = "C1"},
    {.key = 0x00F29, .name = "D1"}, {.key = 0x00F32, .name = "B1"}, {.key = 0x00F33, .name = "C0"},
    {.key = 0x00F34, .name = "D0"}, {.key = 0x00F41, .name = "E0"}, {.key = 0x00F43, .name = "N0"},
    {.key = 0x00F44, .name = "A0"}, {.key = 0x00F47, .name = "B0"}, {.key = 0x00F49, .name = "G1"},
    {.key = 0x00F4A, .name = "R0"}, {.key = 0x00F61, .name = "B0"}, {.key = 0x00F62, .name = "B1"},
    {.key = 0x00F64, .name = "C1"}, {.key = 0x00F65, .name = "D0"},
    // family 6, extended model 1
    {.key = 0x10660, .name = "A0"}, {.key = 0x10661, .name = "A1"}, {.key = 0x10676, .name = "M0"},
    {.key = 0x10677, .name = "M1"}, {.key = 0x1067A, .name = "R0"}, {.key = 0x106A2, .name = "B0"},
    {.key = 0x106A4, .name = "C0"}, {.key = 0x106A5, .name = "D0"}, {.key = 0x106C2, .name = "C0"},
    {.key = 0x106E0, .name = "A0"}, {.key = 0x106E1, .name = "A1"}, {.key = 0x106E5, .name = "B1"},
    {.key = 0x106F1, .name = "B0"},
    // family 6, extended model 2
    {.key = 0x20650, .name = "B1"}, {.key = 0x20651, .name = "C0"}, {.key = 0x20652, .name = "C2"},
    {.key = 0x20655, .name = "K0"}, {.key = 0x206A2, .name = "B2"}, {.key = 0x206A3, .name = "C0"},
    {.key = 0x206A5, .name = "D0"}, {.key = 0x206A6, .name = "D1"}, {.key = 0x206A7, .name = "D2"},
    {.key = 0x206C2, .name = "B1"}, {.key = 0x206D5, .name = "C0"}, {.key = 0x206D6, .name = "C1"},
    {.key = 0x206D7, .name = "C2"},
    // family 6, extended model 3
    {.key = 0x306A8, .name = "E0"}, {.key = 0x306A9, .name = "E1"},
};

constexpr SteppingRefinement kIntelRefinements[] = {
    {.key = 0x1067A, .brandHasAny = {"2.66", "2.50", "2.93", "2.70", "2.80"}, .name = "R0"},
    {.key = 0x1067A, .cacheL2 = 6144, .name = "E0"},
    {.key = 0x106A4, .brandHasAny = {"Xeon"}, .name = "C0/C1"},
    {.key = 0x206D6, .brandHasAny = {"3.60"}, .name = "M0"},
    {.key = 0x206D7, .brandHasAny = {"3.60"}, .name = "M1"},
};

// AMD family 15 (K8 and later): the whole extended signature.
constexpr SteppingRow kAmdExtendedSteppings[] = {
    // extended family 0, extended model 0
    {.key = 0x000F40, .name = "SH-B0"}, {.key = 0x000F48, .name = "SH-C0"}, {.key = 0x000F4A, .name = "SH-CG"},
    {.key = 0x000F50, .name = "SH-B0"}, {.key = 0x000F51, .name = "SH-B3"}, {.key = 0x000F58, .name = "SH-C0"},
    {.key = 0x000F5A, .name = "SH-CG"}, {.key = 0x000F7A, .name = "SH-CG"}, {.key = 0x000F82, .name = "CH-CG"},
    {.key = 0x000FB2, .name = "CH-CG"}, {.key = 0x000FC0, .name = "DH-CG"}, {.key = 0x000FE0, .name = "DH-CG"},
    {.key = 0x000FF0, .name = "DH-CG"}, {.key = 0x000FF4, .name = "SH-CG"},
    // extended family 0, extended model 1
    {.key = 0x010F40, .name = "SH-D0"}, {.key = 0x010F50, .name = "SH-D0"}, {.key = 0x010F70, .name = "SH-D0"},
    {.key = 0x010F80, .name = "CH-D0"}, {.key = 0x010FB0, .name = "CH-D0"}, {.key = 0x010FC0, .name = "DH-D0"},
    {.key = 0x010FF0, .name = "DH-D0"},
    // extended family 0, extended model 2
    {.key = 0x020F10, .name = "JH-E1"}, {.key = 0x020F12, .name = "JH-E6"}, {.key = 0x020F32, .name = "JH-E6"},
    {.key = 0x020F40, .name = "SH-E0"}, {.key = 0x020F42, .name = "BH-E5"}, {.key = 0x020F50, .name = "SH-E0"},
    {.key = 0x020F51, .name = "SH-E4"}, {.key = 0x020F70, .name = "SH-E0"}, {.key = 0x020F71, .name = "SH-E4"},
    {.key = 0x020FB1, .name = "BH-E4"}, {.key = 0x020FC0, .name = "DH-E3"}, {.key = 0x020FC2, .name = "DH-E6"},
    {.key = 0x020FF0, .name = "DH-E3"}, {.key = 0x020FF2, .name = "DH-E6"},
    // extended family 0, extended model 3
    {.key = 0x030F72, .name = "E6"}, {.key = 0x030FF2, .name = "BH9-E4"},
    // extended family 0, extended model 4
    {.key = 0x040F01, .name = "JH-F1"}, {.key = 0x040F11, .name = "JH-F1"}, {.key = 0x040F12, .name = "JH-F2"},
    {.key = 0x040F13, .name = "JH-F3"}, {.key = 0x040F31, .name = "JH-F1"}, {.key = 0x040F32, .name = "JH-F2"},
    {.key = 0x040F33, .name = "JH-F3"}, {.key = 0x040F40, .name = "SH-F0"}, {.key = 0x040F50, .name = "SH-F0"},
    {.key = 0x040F70, .name = "SH-F0"}, {.key = 0x040F82, .name = "BH-F2"}, {.key = 0x040FB2, .name = "BH-F2"},
    {.key = 0x040FC2, .name = "DH-F2"}, {.key = 0x040FF2, .name = "DH-F2"},
    // extended family 0, extended model 5
    {.key = 0x050FD3, .name = "JH-F3"}, {.key = 0x050FF2, .name = "DH-F2"}, {.key = 0x050FF3, .name = "DH-F3"},
    // extended family 0, extended model 6
    {.key = 0x060F80, .name = "BH-G0"}, {.key = 0x060F81, .name = "BH-G1"}, {.key = 0x060F82, .name = "BH-G2"},
    {.key = 0x060FB0, .name = "BH-G0"}, {.key = 0x060FB1, .name = "BH-G1"}, {.key = 0x060FB2, .name = "BH-G2"},
    {.key = 0x060FC2, .name = "DH-G2"}, {.key = 0x060FF2, .name = "DH-G2"},
    // extended family 0, extended model 7
    {.key = 0x070FC2, .name = "DH-G2"}, {.key = 0x070FF1, .name = "DH-G1"}, {.key = 0x070FF2, .name = "DH-G2"},
    // extended family 0, extended model C
    {.key = 0x0C0F13, .name = "JH-F3"},
    // extended family 1, extended model 0
    {.key = 0x100F21, .name = "DR-B1"}, {.key = 0x100F22, .name = "DR-B2"}, {.key = 0x100F23, .name = "DR-B3"},
    {.key = 0x100F24, .name = "DR-BA"}, {.key = 0x100F2A, .name = "DR-BA"}, {.key = 0x100F40, .name = "RB-C0"},
    {.key = 0x100F41, .name = "RB-C1"}, {.key = 0x100F42, .name = "RB-C2"}, {.key = 0x100F43, .name = "RB-C3"},
    {.key = 0x100F52, .name = "BL-C2"}, {.key = 0x100F53, .name = "BL-C3"}, {.key = 0x100F62, .name = "DA-C2"},
    {.key = 0x100F63, .name = "DA-C3"}, {.key = 0x100F80, .name = "HY-D0"}, {.key = 0x100F81, .name = "HY-D1"},
    {.key = 0x100F90, .name = "HY-D0"}, {.key = 0x100F91, .name = "HY-D1"}, {.key = 0x100FA0, .name = "PH-E0"},
    // extended family 3, extended model 0
    {.key = 0x300F00, .name = "LN-A0"}, {.key = 0x300F01, .name = "LN-A1"}, {.key = 0x300F10, .name = "LN-B0"},
    {.key = 0x300F11, .name = "LN-B1"},
    // extended family 5, extended model 0
    {.key = 0x500F10, .name = "ON-B0"}, {.key = 0x500F20, .name = "ON-C0"},
    // extended family 6, extended model 0
    {.key = 0x600F00, .name = "OR-A0"}, {.key = 0x600F01, .name = "OR-A1"}, {.key = 0x600F10, .name = "OR-B0"},
    {.key = 0x600F11, .name = "OR-B1"}, {.key = 0x600F12, .name = "OR-B2"},
};

// AMD earlier families: leaf-1 signature, low 12 bits (family, model,
// stepping).
constexpr SteppingRow kAmdSteppings[] = {
    // family 5
    {.key = 0x561, .name = "B"}, {.key = 0x562, .name = "C"}, {.key = 0x570, .name = "A"},
    {.key = 0x580, .name = "A"}, {.key = 0x58C, .name = "C"}, {.key = 0x590, .name = "A"},
    {.key = 0x591, .name = "B"},
    // family 6
    {.key = 0x611, .name = "C1"}, {.key = 0x612, .name = "C2"}, {.key = 0x621, .name = "A1"},
    {.key = 0x622, .name = "A2"}, {.key = 0x630, .name = "A0"}, {.key = 0x631, .name = "A2"},
    {.key = 0x642, .name = "A4"}, {.key = 0x644, .name = "A9"}, {.key = 0x660, .name = "A0"},
    {.key = 0x661, .name = "A2"}, {.key = 0x662, .name = "A5"}, {.key = 0x670, .name = "A0"},
    {.key = 0x671, .name = "A1"}, {.key = 0x680, .name = "A0"}, {.key = 0x681, .name = "B1"},
    {.key = 0x6A0, .name = "A2"},
};

template <size_t N>
const char* findStepping(const SteppingRow (&table)[N], uint32_t key) {
    for (const SteppingRow& row : table) {
        if (row.key == key) return row.name;
    }
    return "";
}

bool refinementHolds(const SteppingRefinement& rule, const ProcessorRecord& record) {
    if (rule.cacheL2 != 0) return record.cacheL2 == rule.cacheL2;
    for (const char* text : rule.brandHasAny) {
        if (text && brandHas(record, text)) return true;
    }
    return false;
}

}  // namespace

void setSteppingName(ProcessorRecord& record, const char* text) { copyText(record.steppingName, text); }

void lookupIntelStepping(ProcessorRecord& record) {
    const uint32_t key = record.signature & 0xFFFFFu;
    for (const SteppingRefinement& rule : kIntelRefinements) {
        if (rule.key == key && refinementHolds(rule, record)) {
            setSteppingName(record, rule.name);
            return;
        }
    }
    setSteppingName(record, findStepping(kIntelSteppings, key));
}

void lookupAmdStepping(ProcessorRecord& record) {
    if (record.family == 15) {
        setSteppingName(record, findStepping(kAmdExtendedSteppings, record.extSignature));
    } else {
        setSteppingName(record, findStepping(kAmdSteppings, record.signature & 0xFFFu));
    }
}

void ProcessorRecord::lookupSteppingName() {
    if (vendorCode == 1) {
        lookupIntelStepping(*this);
    } else if (vendorCode == 2) {
        lookupAmdStepping(*this);
    }
}

}  // namespace quarnex
