#include "fuzz/failed_access.h"

#include <iterator>

#include "fuzz/checked_session.h"

namespace quarnex::fuzz {

namespace {

int TOLM_CDECL refuseRegister(uint32_t, uint32_t*) { return 0; }

}  // namespace

sim::Machine withoutComponent(sim::Machine machine) {
    machine.tolmAbsent = true;
    return machine;
}

sim::Machine withUnreadableComponent(sim::Machine machine) {
    machine.tolmAbsent = false;
    machine.commonMsr.clear();
    for (sim::LogicalProcessor& cpu : machine.cpus) cpu.msr.clear();
    machine.acpiPm1aPort.reset();
    machine.memory.clear();
    machine.pci.clear();
    return machine;
}

const TolmEntryPoints* RefusingRegisters::loadTolm() {
    const TolmEntryPoints* loaded = ForwardingSeam::loadTolm();
    if (!loaded) return nullptr;
    entries_ = *loaded;
    entries_.ReadMSR = refuseRegister;
    return &entries_;
}

std::vector<std::string> failedAccessFaults(const sim::Machine& machine, int32_t secondAffinity) {
    struct Run {
        const char* what;
        SessionRun session;
    };
    const Run runs[] = {
        {"without the component", runCheckedSession(withoutComponent(machine), secondAffinity)},
        {"with a component whose reads fail",
         runCheckedSession(withUnreadableComponent(machine), secondAffinity, RegisterReads::listed)},
        {"with a component that refuses every register",
         runCheckedSession(withUnreadableComponent(machine), secondAffinity, RegisterReads::refused)},
    };
    std::vector<std::string> faults;
    for (const Run& run : runs) {
        for (const std::string& fault : run.session.faults) faults.push_back(std::string(run.what) + ": " + fault);
    }
    const SessionRun& absent = runs[0].session;
    for (size_t r = 1; r < std::size(runs); ++r) {
        for (size_t i = 0; i < absent.answers.size(); ++i) {
            if (runs[r].session.answers[i] == absent.answers[i]) continue;
            faults.push_back("code " + std::to_string(int(i) - 1) + ": '" + absent.answers[i] + "' " + runs[0].what +
                             ", '" + runs[r].session.answers[i] + "' " + runs[r].what);
        }
    }
    return faults;
}

}  // namespace quarnex::fuzz
