#include "quarnexid/api/captured_system.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "quarnexid/api/snapshot_load.h"

namespace quarnex::idlib {

namespace {

class CallerCpuid final : public catalog::CpuidSource {
public:
    explicit CallerCpuid(const SystemReadings::Cpuid& cpuid) : cpuid_(cpuid) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return cpuid_(leaf, subleaf); }

private:
    const SystemReadings::Cpuid& cpuid_;
};

}  // namespace

struct SystemReadings::Held {
    std::vector<catalog::CpuidSnapshot> readings;  // in the order read
    std::vector<uint32_t> processors;              // the processor of each
    std::vector<bool> seen;                        // by processor

    catalog::CpuidSnapshot* of(uint32_t index) {
        for (size_t i = 0; i < processors.size(); ++i) {
            if (processors[i] == index) return &readings[i];
        }
        return nullptr;
    }
};

SystemReadings::SystemReadings() : held_(std::make_unique<Held>()) {}
SystemReadings::~SystemReadings() = default;

void SystemReadings::expect(size_t processors) { held_->readings.reserve(processors); }

void SystemReadings::read(const Cpuid& cpuid, uint32_t index) {
    Held& h = *held_;
    if (holds(index)) return;
    if (index >= h.seen.size()) h.seen.resize(size_t(index) + 1);
    h.seen[index] = true;
    const bool first = h.readings.empty();
    h.readings.emplace_back();
    h.processors.push_back(index);
    CallerCpuid live(cpuid);
    h.readings.back().capture(live, first ? nullptr : &h.readings.front());
}

bool SystemReadings::holds(uint32_t index) const { return index < held_->seen.size() && held_->seen[index]; }

size_t SystemReadings::count() const { return held_->readings.size(); }

bool SystemReadings::complete(uint32_t index) const {
    const catalog::CpuidSnapshot* reading = held_->of(index);
    return reading && reading->complete();
}

CpuidResult SystemReadings::leafOf(uint32_t index, uint32_t leaf, uint32_t subleaf) {
    catalog::CpuidSnapshot* reading = held_->of(index);
    return reading ? reading->cpuid(leaf, subleaf) : CpuidResult{};
}

int SystemReadings::load(qxid_identification* handle, uint32_t reported) {
    Held& h = *held_;
    std::vector<catalog::CpuidSnapshot> ordered;
    if (std::is_sorted(h.processors.begin(), h.processors.end())) {
        ordered = std::move(h.readings);
    } else {
        // A processor read after the others (one the walk could not pin to).
        std::vector<size_t> order(h.processors.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return h.processors[a] < h.processors[b]; });
        ordered.reserve(order.size());
        for (size_t i : order) ordered.push_back(h.readings[i]);
    }
    h = Held{};
    return loadSystemSnapshots(handle, ordered, reported);
}

}  // namespace quarnex::idlib
