#include "identify/intel_rules.h"

#include "core/text.h"

namespace quarnex::intel {

namespace {

// A one-sided bound has no other end: a value beyond 32 bits still meets it.
static_assert(atLeast(9).holds(int64_t(1) << 32) && !atMost(-1).holds(int64_t(1) << 32));
static_assert(exactly(3).holds(3) && !exactly(3).holds(4) && below(3).holds(INT64_MIN));

bool given(const Test& test) {
    return test.overDrive || test.stepping.given() || test.brandIndex.given() || test.l2.given() ||
           test.l3.given() || test.platformId.given() || test.coreCount.given() || test.threadCount.given() ||
           test.osProcessors.given() || test.brandHas || test.brandAlsoHas || test.brandLacks ||
           test.busClockAtLeast != 0.0;
}

// The record's numbers as the tables compare them: signed 32-bit values.
int64_t signedValue(uint32_t value) { return static_cast<int32_t>(value); }

void applyChoice(const Choice& choice, ProcessorRecord& record, IntelWork& work) {
    if (choice.name) copyText(work.texts.name, choice.name);
    if (choice.modelKey) copyText(record.modelKey, choice.modelKey);
    if (choice.logo) work.logo = choice.logo;
    if (choice.package) copyText(work.texts.package, choice.package);
    if (choice.technology) copyText(work.texts.technology, choice.technology);
}

}  // namespace

bool holds(const Test& test, const ProcessorRecord& record) {
    return (!test.overDrive || record.processorType == 1) && test.stepping.holds(signedValue(record.stepping)) &&
           test.brandIndex.holds(signedValue(record.brandIndex)) && test.l2.holds(signedValue(record.cacheL2)) &&
           test.l3.holds(signedValue(record.cacheL3)) && test.platformId.holds(signedValue(record.platformId)) &&
           test.coreCount.holds(record.coreCount) && test.threadCount.holds(record.threadCount) &&
           test.osProcessors.holds(signedValue(record.osProcessorCount)) &&
           (!test.brandHas || brandHas(record, test.brandHas)) &&
           (!test.brandAlsoHas || brandHas(record, test.brandAlsoHas)) &&
           (!test.brandLacks || !brandHas(record, test.brandLacks)) &&
           (test.busClockAtLeast == 0.0 || record.busClockNominal >= test.busClockAtLeast);
}

bool holdsWithEither(const Test& when, std::span<const Test> either, const ProcessorRecord& record) {
    if (!holds(when, record)) return false;
    bool anyGiven = false;
    for (const Test& alternative : either) {
        if (!given(alternative)) continue;
        if (holds(alternative, record)) return true;
        anyGiven = true;
    }
    return !anyGiven;
}

void decide(std::span<const Choice> choices, ProcessorRecord& record, IntelWork& work) {
    for (const Choice& choice : choices) {
        if (holdsWithEither(choice.when, choice.either, record)) {
            applyChoice(choice, record, work);
            return;
        }
    }
}

bool decideByModel(std::span<const ModelLine> lines, uint32_t model, ProcessorRecord& record, IntelWork& work) {
    for (const ModelLine& line : lines) {
        if (!line.model.holds(signedValue(model)) || !holdsWithEither(line.when, line.either, record)) continue;
        if (line.technology) copyText(work.texts.technology, line.technology);
        if (line.package) copyText(work.texts.package, line.package);
        if (line.packageFromPlatform) copyText(work.texts.package, platformPackage(record.platformId));
        if (line.clockMethod) record.clockMethod = line.clockMethod;
        if (line.logo) work.logo = line.logo;
        if (line.modelKey) copyText(record.modelKey, line.modelKey);
        decide(line.choices, record, work);
        return true;
    }
    return false;
}

}  // namespace quarnex::intel
