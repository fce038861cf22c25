#include "cli/processor_visits.h"

#include <bit>

namespace quarnex::cli {

int soleProcessor(uint32_t mask) { return std::has_single_bit(mask) ? std::countr_zero(mask) : -1; }

bool ProcessorVisits::pinProcess(uint32_t index) {
    held_ = -1;
    if (!ForwardingSeam::pinProcess(index)) return false;
    held_ = int(index);
    visit(index);
    return true;
}

bool ProcessorVisits::setProcessAffinity(uint32_t mask) {
    const bool set = ForwardingSeam::setProcessAffinity(mask);
    held_ = set ? soleProcessor(mask) : -1;
    return set;
}

uint32_t ProcessorVisits::setThreadAffinity(uint32_t mask) {
    const uint32_t previous = ForwardingSeam::setThreadAffinity(mask);
    held_ = previous != 0 ? soleProcessor(mask) : -1;
    return previous;
}

CpuidResult ProcessorVisits::cpuid(uint32_t leaf, uint32_t subleaf) {
    const CpuidResult value = ForwardingSeam::cpuid(leaf, subleaf);
    if (readings_.count() == 0 && held_ >= 0 && answerCount_ < answers_.size() && !answered(held_, leaf, subleaf)) {
        answers_[answerCount_++] = Answer{held_, leaf, subleaf, value};
    }
    return value;
}

const ProcessorVisits::Answer* ProcessorVisits::answered(int processor, uint32_t leaf, uint32_t subleaf) const {
    for (size_t i = 0; i < answerCount_; ++i) {
        const Answer& a = answers_[i];
        if (a.processor == processor && a.leaf == leaf && a.subleaf == subleaf) return &a;
    }
    return nullptr;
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
    readings_.read(
        [this, index](uint32_t leaf, uint32_t subleaf) {
            const Answer* kept = answered(int(index), leaf, subleaf);
            return kept ? kept->value : inner_.cpuid(leaf, subleaf);
        },
        index);
}

SystemReport ProcessorVisits::systemReport() {
    report_ = inner_.systemReport();
    return *report_;
}

SystemReport ProcessorVisits::lastReport() { return report_ ? *report_ : inner_.systemReport(); }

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
