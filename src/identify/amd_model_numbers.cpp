#include "identify/amd_model_numbers.h"

#include <cstring>

#include "core/text.h"
#include "identify/amd_identification.h"

namespace quarnex {

namespace {

enum class NumberAction : uint8_t {
    write,              // the pattern with its argument
    leave,              // `modelNumberText` keeps what the previous run left
    engineeringSample,  // `cpuName` := "Engineering Sample", the suffix is left
};

// One row of a model-number table. The argument of the pattern's "%d" is
// times × NN + plus + coreClassTimes × CmpCap, where NN is `amdBrandLow` and
// CmpCap `amdCoreClass`.
struct ModelNumberRow {
    ValueSet packageBits = ValueSet::all();  // `amdExtModelBits`
    ValueSet brands = ValueSet::all();       // `brandIndex`
    double ratedMultiplier = 0.0;            // required exactly; 0 for any
    int cores = 0;                           // required `coreCount`; 0 for any
    NumberAction action = NumberAction::write;
    TableText<8> pattern = "";  // at most one "%d"
    int times = 1;
    int plus = 0;
    int coreClassTimes = 0;
    bool powerMark = false;      // then " HE" for `amdBrandHigh` 6, " SE" for 12
    bool raiseBrandLow = false;  // an NN below 9 first gains 32, in the record
};

// Extended model 0 to 3: by brand index alone.
constexpr ModelNumberRow kModelNumbersEarly[] = {
    {.brands = {0}, .action = NumberAction::leave},
    {.brands = {4, 5, 8, 9, 29, 30, 32}, .pattern = " %d00+", .plus = 22},
    {.brands = {6}, .ratedMultiplier = 14.0, .pattern = "-62"},
    {.brands = {6}, .ratedMultiplier = 13.0, .pattern = "-60"},
    {.brands = {6}, .pattern = ""},
    {.brands = {10, 11}, .pattern = "-%d", .plus = 22},
    {.brands = {12, 13, 14, 15}, .pattern = " 1%d", .times = 2, .plus = 38},
    {.brands = {16, 17, 18, 19}, .pattern = " 2%d", .times = 2, .plus = 38},
    {.brands = {20, 21, 22, 23}, .pattern = " 8%d", .times = 2, .plus = 38},
    {.brands = {24}, .pattern = " %d00+", .plus = 9},
    {.brands = {33, 34, 35, 38}, .pattern = " %d00+", .plus = 24},
    {.brands = {36}, .pattern = "-%d", .plus = 24},
    {.brands = {41, 44, 45, 46, 47, 56}, .pattern = " 1%d", .times = 5, .plus = 45},  // 5 × (NN + 9)
    {.brands = {42, 48, 49, 50, 51, 57}, .pattern = " 2%d", .times = 5, .plus = 45},
    {.brands = {43, 52, 53, 54, 55, 58}, .pattern = " 8%d", .times = 5, .plus = 45},
    {.pattern = ""},
};

// Extended model 4 and up: by package bits (0 mobile, 1 server, 2 and 3
// desktop), then brand index.
constexpr ModelNumberRow kModelNumbersLate[] = {
    {.packageBits = {0}, .brands = {2}, .cores = 2, .pattern = " TL-%d", .plus = 29},
    {.packageBits = {0}, .brands = {2}, .pattern = " MK-%d", .plus = 29},
    {.packageBits = {0}, .action = NumberAction::leave},
    {.packageBits = {1}, .brands = {1}, .pattern = " 22%d", .plus = -1, .powerMark = true},
    {.packageBits = {1}, .brands = {4}, .pattern = " 82%d", .plus = -1, .powerMark = true},
    {.packageBits = {1}, .action = NumberAction::leave},
    {.packageBits = {2, 3}, .brands = {1}, .pattern = " 12%d", .plus = -1, .powerMark = true},
    {.packageBits = {2, 3},
     .brands = {4},
     .pattern = " %d00+",
     .plus = 15,
     .coreClassTimes = 10,
     .raiseBrandLow = true},
    {.packageBits = {2, 3}, .brands = {5}, .pattern = "-%d", .plus = 57},
    {.packageBits = {2, 3}, .brands = {6}, .pattern = " %d00+", .plus = 15, .coreClassTimes = 10},
    {.packageBits = {2, 3}, .action = NumberAction::engineeringSample},
};

struct SocketRow {
    ValueSet keys;
    TableText<12> socket;  // "Socket AM2"
};

// Extended model 4 and up, by package bits.
constexpr SocketRow kSocketsByPackageBits[] = {
    {{0}, "Socket S1"},
    {{1}, "Socket F"},
    {{3}, "Socket AM2"},
    {{2}, ""},
};

// Extended model 0 to 3, by display model; any other model leaves the package.
constexpr SocketRow kSocketsByDisplayModel[] = {
    {{4, 8, 12, 14, 20, 24, 28, 30, 36, 40, 44, 46}, "Socket 754"},
    {{5, 21, 33, 37}, "Socket 940"},
    {{7, 11, 15, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59, 63}, "Socket 939"},
};

// Replaces the one "%d" of `pattern` by `argument` in decimal; the rest is
// copied as it stands.
void fillPattern(char* dst, size_t cap, const char* pattern, long long argument) {
    const char* hole = std::strstr(pattern, "%d");
    if (!hole) {
        copyText(dst, cap, pattern);
        return;
    }
    char number[24];
    decimalText(number, sizeof number, argument);
    const size_t prefix = size_t(hole - pattern);
    copyText(dst, prefix + 1 < cap ? prefix + 1 : cap, pattern);
    appendText(dst, cap, number);
    appendText(dst, cap, hole + 2);
}

bool rowMatches(const ModelNumberRow& row, const ProcessorRecord& record, uint32_t packageBits) {
    return row.packageBits.contains(packageBits) && row.brands.contains(record.brandIndex) &&
           (row.ratedMultiplier == 0.0 || record.ratedMultiplier == row.ratedMultiplier) &&
           (row.cores == 0 || record.coreCount == row.cores);
}

template <size_t N>
const ModelNumberRow* findRow(const ModelNumberRow (&rows)[N], const ProcessorRecord& record, uint32_t packageBits) {
    for (const ModelNumberRow& row : rows) {
        if (rowMatches(row, record, packageBits)) return &row;
    }
    return nullptr;
}

template <size_t N>
const char* findSocket(const SocketRow (&rows)[N], uint32_t key) {
    for (const SocketRow& row : rows) {
        if (row.keys.contains(key)) return row.socket;
    }
    return nullptr;
}

}  // namespace

void buildModelNumberText(ProcessorRecord& record) {
    const bool late = record.extModel >= 4;
    // The early table has no package-bit column; every row matches 0.
    const uint32_t packageBits = late ? record.amdExtModelBits : 0;
    const ModelNumberRow* row = late ? findRow(kModelNumbersLate, record, packageBits)
                                     : findRow(kModelNumbersEarly, record, packageBits);
    if (!row || row->action == NumberAction::leave) return;
    if (row->action == NumberAction::engineeringSample) {
        copyText(record.cpuName, "Engineering Sample");
        return;
    }
    if (row->raiseBrandLow && record.amdBrandLow < 9) record.amdBrandLow += 32;
    const long long argument = static_cast<long long>(row->times) * record.amdBrandLow + row->plus +
                               static_cast<long long>(row->coreClassTimes) * record.amdCoreClass;
    fillPattern(record.modelNumberText, sizeof record.modelNumberText, row->pattern, argument);
    if (row->powerMark) {
        if (record.amdBrandHigh == 6) appendText(record.modelNumberText, " HE");
        if (record.amdBrandHigh == 12) appendText(record.modelNumberText, " SE");
    }
}

void buildSocketText(ProcessorRecord& record) {
    const char* socket = record.extModel >= 4 ? findSocket(kSocketsByPackageBits, record.amdExtModelBits)
                                              : findSocket(kSocketsByDisplayModel, record.displayModel);
    if (socket) copyText(record.package, socket);
}

}  // namespace quarnex
