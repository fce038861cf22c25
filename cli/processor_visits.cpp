#include "cli/processor_visits.h"

namespace quarnex::cli {

bool ProcessorVisits::pinProcess(uint32_t index) {
    if (!ForwardingSeam::pinProcess(index)) return false;
    visit(index);
    return true;
}

void ProcessorVisits::visit(uint32_t index) {
    if (index < visited_.size() && visited_[index]) return;
    if (index >= visited_.size()) visited_.resize(size_t(index) + 1);
    auto snapshot = std::make_unique<catalog::CpuidSnapshot>();
    SeamCpuid live(inner_);
    snapshot->capture(live, anyRead_ ? catalog::CpuidSnapshot::Reading::topology
                                     : catalog::CpuidSnapshot::Reading::everything);
    anyRead_ = true;
    visited_[index] = std::move(snapshot);
}

void ProcessorVisits::visitTheRest(uint32_t mask) {
    // Where only 32-bit masks name the processors, those the system reports
    // up to the 32 they name.
    uint32_t count = inner_.pinnableProcessors();
    if (count == 0) {
        count = inner_.systemReport().processorCount;
        if (count > 32) count = 32;
    }
    bool moved = false;
    for (uint32_t index = 0; index < count; ++index) {
        if (index < visited_.size() && visited_[index]) continue;
        if (!inner_.pinProcess(index)) continue;
        moved = true;
        visit(index);
    }
    if (moved) inner_.setProcessAffinity(mask);
}

std::vector<catalog::CpuidSnapshot> ProcessorVisits::snapshots() const {
    std::vector<catalog::CpuidSnapshot> out;
    for (const auto& snapshot : visited_) {
        if (snapshot) out.push_back(*snapshot);
    }
    return out;
}

const catalog::CpuidSnapshot* ProcessorVisits::completeSnapshot(uint32_t index) const {
    if (index >= visited_.size() || !visited_[index] || !visited_[index]->complete()) return nullptr;
    return visited_[index].get();
}

}  // namespace quarnex::cli
