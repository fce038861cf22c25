#include "cli/raw_identification.h"

#include <memory>
#include <new>
#include <string_view>

#include "quarnexid.h"
#include "quarnexid/api/captured_system.h"

namespace quarnex::cli {

namespace {

// Blanks around a text removed, as the report shows a vendor string.
std::string trimmed(const char* text) {
    const std::string_view t = text ? text : "";
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(t.substr(first, t.find_last_not_of(' ') - first + 1));
}

// The leaves the report shows as they are.
void readLeaves(RawIdentification& raw, const LeafReader& leaf) {
    raw.maxStandardLeaf = leaf(0, 0).eax;
    if (raw.maxStandardLeaf >= 1) raw.leaf1 = leaf(1, 0);
    // The extended leaves where leaf 80000000h answers one of them (a
    // processor without them answers a standard leaf's data there).
    const uint32_t extended = leaf(0x80000000u, 0).eax;
    raw.maxExtendedLeaf = extended >= 0x80000000u && extended <= 0x800000FFu ? extended : 0;
    if (raw.maxExtendedLeaf >= 0x80000001u) raw.extendedLeaf1 = leaf(0x80000001u, 0);
    if (raw.maxExtendedLeaf >= 0x80000007u) raw.extendedLeaf7 = leaf(0x80000007u, 0);
}

}  // namespace

Identification identifyThisProcessor(SystemSeam& system, const std::function<void(const LeafReader&)>& leaves) {
    idlib::SystemReadings readings;
    readings.read([&system](uint32_t leaf, uint32_t subleaf) { return system.cpuid(leaf, subleaf); }, 0);
    if (leaves) leaves([&readings](uint32_t leaf, uint32_t subleaf) { return readings.leafOf(0, leaf, subleaf); });
    Identification id(qxid_create());
    if (!id) throw std::bad_alloc();
    if (readings.load(id.get(), 1) != QXID_OK) id.reset();
    return id;
}

void addNames(RawIdentification& raw, const qxid_identification* id) {
    raw.vendor = trimmed(qxid_vendor(id));
    raw.brand = qxid_brand(id) ? qxid_brand(id) : "";
    raw.hypervisor = qxid_hypervisor(id) ? qxid_hypervisor(id) : "";
    raw.stepping = qxid_stepping(id);
    raw.displayFamily = qxid_family(id);
    raw.displayModel = qxid_model(id);
    for (size_t i = 0; i < qxid_flag_count(id); ++i) {
        raw.flags.emplace_back(qxid_flag(id, i));
        raw.ownFlags.push_back(qxid_flag_is_own(id, i) != 0);
    }
}

RawIdentification readRawIdentification(SystemSeam& system) {
    // The leaves the report shows and the names quarnexid gives them, from
    // one reading of this processor.
    RawIdentification raw;
    const Identification id =
        identifyThisProcessor(system, [&raw](const LeafReader& leaf) { raw = rawIdentificationOf(leaf); });
    if (id) addNames(raw, id.get());
    return raw;
}

RawIdentification rawIdentificationOf(const LeafReader& leaf) {
    RawIdentification raw;
    readLeaves(raw, leaf);
    return raw;
}

}  // namespace quarnex::cli
