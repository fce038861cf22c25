// The command's own identification of the machine (catalog, topology,
// x86-64 level, flags) beside the library's answers: how its CPUID is
// collected, and how the report and the JSON show it.
#pragma once
#include <array>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "catalog/processor_identification.h"
#include "cli/host_session.h"
#include "platform/system.h"
#include "sim/forwarding_seam.h"
#include "sim/machine.h"

namespace quarnex::cli {

// A system seam that passes every call to the native one and, whenever an
// affinity call has just put the thread on one logical processor it has not
// read yet, reads that processor's leaves there: the library's own walk over
// the processors is the identification's walk too.
class CapturingSeam final : public sim::ForwardingSeam {
public:
    static constexpr uint32_t kProcessors = 32;  // the affinity masks' width

    explicit CapturingSeam(SystemSeam& inner) : ForwardingSeam(inner), inner_(inner) {}

    bool setProcessAffinity(uint32_t mask) override;
    uint32_t setThreadAffinity(uint32_t mask) override;

    // Visits, once each, the processors the library's calls did not reach
    // (of the `processorCount` the system reports, at most 32), then puts the
    // process back on the last mask the library set. Returns the snapshots in
    // processor order, and in `moves` the affinity calls this pass made.
    std::vector<catalog::CpuidSnapshot> finish(uint32_t processorCount, uint32_t& moves);

private:
    // The first processor read gives everything; the others their topology.
    catalog::CpuidSnapshot::Reading readingNext() const;
    void captureIfSingle(uint32_t mask);

    SystemSeam& inner_;
    std::array<catalog::CpuidSnapshot, kProcessors> snapshots_{};
    std::bitset<kProcessors> captured_;
    uint32_t lastProcessMask_ = 0;
};

// The snapshots of every logical processor of a machine file's machine.
std::vector<catalog::CpuidSnapshot> machineSnapshots(const sim::Machine& machine);

// The lines of the report's Identification section, label and value; where
// the library answers otherwise (code 2 "Unknown CPU", another product's code
// name, a count from an ID-width field), its answer follows, labelled.
std::vector<std::pair<std::string, std::string>> identificationLines(const catalog::ProcessorIdentification& id,
                                                                     const SessionAnswers& answers);

// Adds "identification" as the last member of the JSON object `json`.
void appendIdentificationJson(std::string& json, const catalog::ProcessorIdentification& id);

}  // namespace quarnex::cli
