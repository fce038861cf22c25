// The command's seam while the library answers for this machine: every call
// goes on to the seam below it; the first time the library pins the process
// to a logical processor (the responding-processor walk), that processor's
// leaves are read for the identification too, so that the run visits each
// processor once. What the library's own CPUID instructions answered on
// the processor it held the process to before the walk is kept, so that
// the first visit, on that processor, does not execute those leaves again.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "quarnexid/api/captured_system.h"
#include "sim/forwarding_seam.h"

namespace quarnex::cli {

// The processor an affinity mask selects where it selects one alone; -1
// otherwise.
int soleProcessor(uint32_t mask);

class ProcessorVisits final : public sim::ForwardingSeam {
public:
    explicit ProcessorVisits(SystemSeam& inner) : ForwardingSeam(inner), inner_(inner) {}

    bool pinProcess(uint32_t index) override;
    bool setProcessAffinity(uint32_t mask) override;
    uint32_t setThreadAffinity(uint32_t mask) override;
    CpuidResult cpuid(uint32_t leaf, uint32_t subleaf) override;
    SystemReport systemReport() override;

    // Visits the processors the walk did not (the library walks only as
    // many as its count, or none where a register gives the thread count),
    // then sets the process mask back to `mask`.
    void visitTheRest(uint32_t mask);

    // What the visits read, for the identification.
    idlib::SystemReadings& readings() { return readings_; }
    // The system's report as the library last asked for it (its processor
    // count is the online processors the identification is told of);
    // asked anew where the library did not.
    SystemReport lastReport();

private:
    void visit(uint32_t index);
    // The processors a visit may reach: those a pin names.
    uint32_t reachable();

    // The library's answers before the first visit, with the processor
    // each ran on; fixed room, the rest executed again where it runs out.
    struct Answer {
        int processor = -1;
        uint32_t leaf = 0;
        uint32_t subleaf = 0;
        CpuidResult value;
    };
    const Answer* answered(int processor, uint32_t leaf, uint32_t subleaf) const;

    SystemSeam& inner_;
    idlib::SystemReadings readings_;
    std::optional<SystemReport> report_;
    int held_ = -1;  // the one processor the process is held to; -1: not known to be one
    std::array<Answer, 64> answers_{};
    size_t answerCount_ = 0;
};

}  // namespace quarnex::cli
