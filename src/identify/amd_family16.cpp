// Display family 16: Opteron, Phenom, Phenom II, Athlon X2/X3/X4 and Sempron
// of the K10 generation. The product follows from the brand string, the core
// count, the cache sizes and the stepping name (two letters, "-", revision
// letter, revision digit: "RB-C2").
#include "core/brand_text.h"
#include "core/text.h"
#include "identify/amd_identification.h"

namespace quarnex {

namespace {

constexpr int kAnyL2 = -1;

// L3 tests, in KB, compared as signed values.
enum class L3Test : uint8_t { any, present, absent, is2048, is6144, is4096or6144 };

struct Family16Row {
    L3Test l3 = L3Test::any;
    int cores = 0;         // required `coreCount`; 0 for any
    int osProcessors = 0;  // required `osProcessorCount`; 0 for any
    int l2 = kAnyL2;
    TableText<24> name = {};              // nullptr: `cpuName` unchanged
    TableText<24> nameForRevisionE = {};  // the name when the stepping name has "-E"
    TableText<16> modelKey = {};          // nullptr: unchanged
    uint32_t logo = 1;
    TableText<12> package = {};  // nullptr: stays "Socket AM2/AM2+"
};

constexpr Family16Row kFamily16[] = {
    {.l3 = L3Test::present, .cores = 4, .osProcessors = 8, .name = "Phenom FX (Agena FX)", .modelKey = "AMD Phenom FX", .logo = 20, .package = "Socket F/F+"},
    {.l3 = L3Test::is4096or6144, .cores = 6, .l2 = 512, .name = "Phenom II (Thuban)", .modelKey = "AMD Phenom II", .logo = 24, .package = "Socket AM3"},
    {.l3 = L3Test::present, .cores = 6, .logo = 1},
    {.l3 = L3Test::is4096or6144, .cores = 4, .l2 = 512, .name = "Phenom II (Deneb)", .nameForRevisionE = "Phenom II (Zosma)", .modelKey = "AMD Phenom II", .logo = 24, .package = "Socket AM3"},
    {.l3 = L3Test::present, .cores = 4, .name = "Phenom (Agena)", .modelKey = "AMD Phenom", .logo = 19},
    {.cores = 4, .l2 = 512, .name = "Athlon X4 (Propus)", .modelKey = "AMD Athlon X4 ", .logo = 7},
    {.l3 = L3Test::is2048, .cores = 2, .name = "Athlon (Kuma)", .modelKey = "AMD Athlon", .logo = 7},
    {.l3 = L3Test::is6144, .cores = 2, .name = "Phenom II (Callisto)", .modelKey = "AMD Phenom II", .logo = 14},
    {.l3 = L3Test::present, .cores = 2, .logo = 1},
    {.cores = 2, .name = "Athlon X2 (Regor)", .modelKey = "AMD Athlon X2", .logo = 14},
    {.l3 = L3Test::is4096or6144, .cores = 3, .l2 = 512, .name = "Phenom II (Heka)", .modelKey = "AMD Phenom II", .logo = 24, .package = "Socket AM3"},
    {.l3 = L3Test::absent, .cores = 3, .l2 = 512, .name = "Athlon X3 (Rana)", .modelKey = "AMD Athlon X3 ", .logo = 7},
    {.l3 = L3Test::is2048, .cores = 3, .l2 = 512, .name = "Phenom (Toliman)", .modelKey = "AMD Phenom", .logo = 19},
    {.cores = 3, .name = "Sempron (Toliman)", .modelKey = "AMD Sempron", .logo = 11},
    {.l2 = 1024, .name = "Sempron (Sargas)", .modelKey = "AMD Sempron", .logo = 11},
    {.name = "Sempron (Spica)", .modelKey = "AMD Sempron", .logo = 11},
};

bool l3Matches(L3Test test, int32_t l3) {
    switch (test) {
        case L3Test::present: return l3 > 0;
        case L3Test::absent: return l3 <= 0;
        case L3Test::is2048: return l3 == 2048;
        case L3Test::is6144: return l3 == 6144;
        case L3Test::is4096or6144: return l3 == 4096 || l3 == 6144;
        case L3Test::any: break;
    }
    return true;
}

bool rowMatches(const Family16Row& row, const ProcessorRecord& record) {
    return l3Matches(row.l3, int32_t(record.cacheL3)) && (row.cores == 0 || record.coreCount == row.cores) &&
           (row.osProcessors == 0 || record.osProcessorCount == uint32_t(row.osProcessors)) &&
           (row.l2 == kAnyL2 || int32_t(record.cacheL2) == row.l2);
}

// The character at `index` of the stepping name, or 0 past its end.
char steppingCharacter(const ProcessorRecord& record, unsigned index) {
    for (unsigned i = 0; i < index; ++i) {
        if (record.steppingName[i] == '\0') return '\0';
    }
    return record.steppingName[index];
}

}  // namespace

void identifyAmdFamily16(ProcessorRecord& record, AmdWork& work) {
    // The revision letter tells the 45 nm parts (C and later) from the 65 nm ones.
    const char revision = steppingCharacter(record, 3);
    copyText(work.texts.technology, (revision >= 'C' && revision <= 'Z') ? "0.045" : "0.065");
    record.clockMethod = 16;

    if (brandHas(record, "Opteron")) {
        if (!brandHas(record, "23") && !brandHas(record, "83")) {
            work.logo = 8;
            copyText(record.cpuName, "Opteron (Budapest)");
            copyText(record.modelKey, "AMD Opteron");
            copyText(record.package, "Socket AM2/AM2+");
        } else {
            // Name and model key read the other way round from every other row.
            work.logo = 18;
            copyText(record.cpuName, "AMD Opteron (Barcelona)");
            copyText(record.modelKey, "Opteron");
            copyText(record.package, "Socket F/F+");
        }
    } else {
        work.logo = 1;
        copyText(record.package, "Socket AM2/AM2+");
        for (const Family16Row& row : kFamily16) {
            if (!rowMatches(row, record)) continue;
            const char* name =
                row.nameForRevisionE && contains(record.steppingName, "-E") ? row.nameForRevisionE : row.name;
            if (name) copyText(record.cpuName, name);
            if (row.modelKey) copyText(record.modelKey, row.modelKey);
            if (row.package) copyText(record.package, row.package);
            work.logo = row.logo;
            break;
        }
    }

    // Socket correction: revision C2 and later sit on AM3, the Opterons too.
    if (revision == 'C' && static_cast<unsigned char>(steppingCharacter(record, 4)) >= '2') copyText(record.package, "Socket AM3");
}

}  // namespace quarnex
