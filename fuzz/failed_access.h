// A component whose every access fails answers every query code exactly as
// no component at all: on Linux without root, in most virtual machines and
// behind a Windows component that cannot reach its driver, the component
// loads but no register, port or physical memory can be read, and detection
// must never turn that failure into a value. The machines of that check and
// the check itself, shared by the failed-access fuzz target and the tests.
#pragma once
#include <string>
#include <vector>

#include "core/tolm_abi.h"
#include "sim/forwarding_seam.h"
#include "sim/machine.h"

namespace quarnex::fuzz {

// `machine` with no hardware-access component (`tolm absent`).
sim::Machine withoutComponent(sim::Machine machine);

// `machine` with a component that loads, but no register reads, no firmware
// table is found and the ports read all ones: what an unprivileged user's
// component sees.
sim::Machine withUnreadableComponent(sim::Machine machine);

// The simulated machine behind a component that refuses every register,
// IA32_APERF too (which the simulator otherwise counts for any machine with
// the component): a component without rights, or a hypervisor that
// emulates none of them.
class RefusingRegisters final : public sim::ForwardingSeam {
public:
    using ForwardingSeam::ForwardingSeam;
    const TolmEntryPoints* loadTolm() override;

private:
    TolmEntryPoints entries_;
};

// Runs the checked host session (fuzz/checked_session.h) on `machine`
// without the component, with an unreadable one, and with an unreadable one
// that refuses IA32_APERF too; one line for each code whose answers differ
// (and each fault of the sessions themselves). Empty when the invariant held.
std::vector<std::string> failedAccessFaults(const sim::Machine& machine, int32_t secondAffinity = 1);

}  // namespace quarnex::fuzz
