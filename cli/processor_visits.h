// The command's seam while the library answers for this machine: every call
// goes on to the seam below it; the first time the library pins the process
// to a logical processor (the responding-processor walk), that processor's
// leaves are read for the identification too, so that the run visits each
// processor once.
#pragma once
#include <cstdint>

#include "quarnexid/api/captured_system.h"
#include "sim/forwarding_seam.h"

namespace quarnex::cli {

class ProcessorVisits final : public sim::ForwardingSeam {
public:
    explicit ProcessorVisits(SystemSeam& inner) : ForwardingSeam(inner), inner_(inner) {}

    bool pinProcess(uint32_t index) override;

    // Visits the processors the walk did not (the library walks only as
    // many as its count, or none where a register gives the thread count),
    // then sets the process mask back to `mask`.
    void visitTheRest(uint32_t mask);

    // What the visits read, for the identification.
    idlib::SystemReadings& readings() { return readings_; }

private:
    void visit(uint32_t index);
    // The processors a visit may reach: those a pin names.
    uint32_t reachable();

    SystemSeam& inner_;
    idlib::SystemReadings readings_;
};

}  // namespace quarnex::cli
