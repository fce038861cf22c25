#include <cstring>

#include "core/processor_record.h"
#include "core/table_text.h"
#include "core/text.h"
#include "platform/system.h"

namespace quarnex {

namespace {

// Vendor strings of the emulators that present a foreign processor as x86.
struct EmulatorRow {
    TableText<12> vendorId;  // twelve characters, as leaf 0 gives them
    TableText<8> name;       // "PowerPC"
};

constexpr EmulatorRow kEmulators[] = {
    {.vendorId = "Compaq FX!32", .name = "Alpha"},
    {.vendorId = "ConnectixCPU", .name = "PowerPC"},
};

// Names by the system's processor report: the x86 rows look at the
// processor type, the others at the level. A value of -1 matches anything;
// a row without a name takes the emulator candidate.
struct SystemNameRow {
    int32_t architecture = -1;
    int32_t processorType = -1;
    int32_t level = -1;
    TableText<16> name = {};  // "PowerPC 603+"
};

constexpr SystemNameRow kSystemNames[] = {
    {.architecture = 0, .processorType = 386, .name = "386"},
    {.architecture = 0, .processorType = 486, .name = "486"},
    {.architecture = 0, .processorType = 586, .name = "Pentium"},
    {.architecture = 0},
    {.architecture = 1, .level = 4, .name = "MIPS R4000"},
    {.architecture = 1, .name = "MIPS"},
    {.architecture = 2, .level = 21064, .name = "Alpha 21064"},
    {.architecture = 2, .level = 21066, .name = "Alpha 21066"},
    {.architecture = 2, .level = 21164, .name = "Alpha 21164"},
    {.architecture = 2, .name = "Alpha"},
    {.architecture = 3, .level = 1, .name = "PowerPC 601"},
    {.architecture = 3, .level = 3, .name = "PowerPC 603"},
    {.architecture = 3, .level = 4, .name = "PowerPC 604"},
    {.architecture = 3, .level = 6, .name = "PowerPC 603+"},
    {.architecture = 3, .level = 9, .name = "PowerPC 604+"},
    {.architecture = 3, .level = 20, .name = "PowerPC 620"},
    {.architecture = 3, .name = "PowerPC"},
    {.name = "Unknown CPU"},
};

bool matches(int32_t wanted, uint32_t value) { return wanted == -1 || uint32_t(wanted) == value; }

const char* emulatorCandidate(const char* vendorId) {
    for (const EmulatorRow& row : kEmulators) {
        if (std::strcmp(vendorId, row.vendorId) == 0) return row.name;
    }
    return "";
}

}  // namespace

void ProcessorRecord::identifyOtherVendor() {
    const char* candidate = emulatorCandidate(vendorId);
    const SystemReport report = seam().systemReport();
    const char* name = "";
    for (const SystemNameRow& row : kSystemNames) {
        if (matches(row.architecture, report.architecture) && matches(row.processorType, report.processorType) &&
            matches(row.level, report.level)) {
            name = row.name ? row.name.get() : candidate;
            break;
        }
    }
    copyText(cpuName, name);
    package[0] = '\0';
    technology[0] = '\0';
}

}  // namespace quarnex
