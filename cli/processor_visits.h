// The command's seam while the library answers for this machine: every call
// goes on to the seam below it; the first time the library pins the process
// to a logical processor (the responding-processor walk), that processor's
// leaves are read for the identification too, so that the run visits each
// processor once.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "sim/forwarding_seam.h"

namespace quarnex::cli {

// CPUID through a system seam, as the identification reads it.
class SeamCpuid final : public catalog::CpuidSource {
public:
    explicit SeamCpuid(SystemSeam& system) : system_(system) {}
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override { return system_.cpuid(leaf, subleaf); }

private:
    SystemSeam& system_;
};

class ProcessorVisits final : public sim::ForwardingSeam {
public:
    explicit ProcessorVisits(SystemSeam& inner) : ForwardingSeam(inner), inner_(inner) {}

    bool pinProcess(uint32_t index) override;

    // Visits the processors the walk did not (the library walks only as
    // many as its count, or none where a register gives the thread count),
    // then sets the process mask back to `mask`.
    void visitTheRest(uint32_t mask);

    // In processor order, the first one read with everything.
    std::vector<catalog::CpuidSnapshot> snapshots() const;
    // The snapshot of processor `index` where it was read with everything.
    const catalog::CpuidSnapshot* completeSnapshot(uint32_t index) const;

private:
    void visit(uint32_t index);

    SystemSeam& inner_;
    bool anyRead_ = false;
    std::vector<std::unique_ptr<catalog::CpuidSnapshot>> visited_;  // by processor index
};

}  // namespace quarnex::cli
