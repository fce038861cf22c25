#include "cli/processor_visits.h"

namespace quarnex::cli {

bool ProcessorVisits::pinProcess(uint32_t index) {
    if (!ForwardingSeam::pinProcess(index)) return false;
    visit(index);
    return true;
}

uint32_t ProcessorVisits::reachable() {
    // Where only 32-bit masks name the processors, those the system reports
    // up to the 32 they name.
    const uint32_t pinnable = inner_.pinnableProcessors();
    if (pinnable != 0) return pinnable;
    const uint32_t reported = inner_.systemReport().processorCount;
    return reported > 32 ? 32 : reported;
}

void ProcessorVisits::visit(uint32_t index) {
    // Room for every processor at the first visit: no reading is moved.
    if (readings_.count() == 0) {
        const uint32_t processors = reachable();
        readings_.expect(processors > index ? processors : index + 1);
    }
    readings_.read([this](uint32_t leaf, uint32_t subleaf) { return inner_.cpuid(leaf, subleaf); }, index);
}

void ProcessorVisits::visitTheRest(uint32_t mask) {
    const uint32_t count = reachable();
    bool moved = false;
    for (uint32_t index = 0; index < count; ++index) {
        if (readings_.holds(index) || !inner_.pinProcess(index)) continue;
        moved = true;
        visit(index);
    }
    if (moved) inner_.setProcessAffinity(mask);
}

}  // namespace quarnex::cli
