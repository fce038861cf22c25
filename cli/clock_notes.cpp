#include "cli/clock_notes.h"

#include <cstdio>
#include <iterator>

#include "cli/clock_access.h"
#include "core/json_text.h"
#include "quarnex.h"
#include "sim/machine.h"

namespace quarnex::cli {

namespace {

constexpr int kClockCodes[] = {QV_RATED_CLOCK, QV_BUS_CLOCK, QV_CORE_CLOCK, QV_MULTIPLIER};

// A hypervisor, from leaf 1 ECX bit 31 and the name at leaf 0x40000000.
void addHypervisor(std::vector<ClockCause>& causes, const RawIdentification& raw) {
    if (!(raw.leaf1.ecx >> 31 & 1)) return;
    causes.push_back({"hypervisor", "",
                      raw.hypervisor.empty() ? "under a hypervisor" : "under a hypervisor (" + raw.hypervisor + ")"});
}

// Some clock codes answered and some not: the probe and the timers worked,
// and what reads "N/A" no clock step of the library computes for this
// processor (it covers the packages of its own time).
bool partlyAnswered(const SessionAnswers& answers) {
    int answered = 0;
    for (int code : kClockCodes) answered += answers[code] != "N/A";
    return answered > 0 && answered < int(std::size(kClockCodes));
}

ClockCause notComputed() {
    return {"clock_not_computed", "", "no clock step of the library computes them for this processor"};
}

// CPUID 0x80000007 EDX bit 8; -1 when the leaf is absent.
int invariantTsc(const RawIdentification& raw) {
    if (raw.maxExtendedLeaf < 0x80000007u) return -1;
    return int(raw.extendedLeaf7.edx >> 8 & 1);
}

std::string number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// MHz from kHz, without trailing zeros ("2900", "2893.5").
std::string megahertz(double mhz) {
    std::string text = number(mhz, 3);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

const char* const kCommandClockHeading = "Clocks measured by the command (not the library)";

bool clocksAnswered(const SessionAnswers& answers) {
    for (int code : kClockCodes) {
        if (answers[code] == "N/A") return false;
    }
    return true;
}

ClockNotes notesForThisMachine(const SessionAnswers& answers, const RawIdentification& raw, const ClockStart& start) {
    ClockNotes notes;
    notes.libraryAnswered = clocksAnswered(answers);
    if (!notes.libraryAnswered) {
        notes.causes = partlyAnswered(answers) ? std::vector<ClockCause>{notComputed()}
                                               : platformClockCauses(answers[QV_FIRMWARE_PROBE]);
        addHypervisor(notes.causes, raw);
    }
    notes.command = measureCommandClock(raw.leaf1.edx >> 4 & 1, start);
    notes.command.tscInvariant = invariantTsc(raw);
    notes.measured = true;
    return notes;
}

ClockNotes notesForMachineFile(const SessionAnswers& answers, const sim::Machine& machine,
                               const RawIdentification& raw) {
    ClockNotes notes;
    notes.libraryAnswered = clocksAnswered(answers);
    if (notes.libraryAnswered) return notes;
    if (machine.tolmAbsent) {
        notes.causes.push_back({"machine_no_component", "",
                                "the machine file has no hardware-access component (a dump of CPUID alone, or "
                                "tolm absent)"});
    } else if (partlyAnswered(answers)) {
        notes.causes.push_back(notComputed());
    } else if (answers[QV_FIRMWARE_PROBE] == "0") {
        // A native file could have an acpi line; a dump of a Windows tool
        // never holds the tables.
        notes.causes.push_back({"machine_no_root_pointer", "",
                                machine.spelling == "native"
                                    ? "the machine file holds no ACPI tables the probe can follow (no acpi line)"
                                    : "no ACPI tables in this dump (a CPUID and register dump holds none)"});
    } else {
        notes.causes.push_back({"machine_probe_failed", "", "the firmware probe failed on the machine the file describes"});
    }
    // A recording made under a hypervisor says so, as the live run did.
    addHypervisor(notes.causes, raw);
    return notes;
}

std::string causesText(const std::vector<ClockCause>& causes) {
    std::string out;
    for (size_t i = 0; i < causes.size();) {
        // Causes in a row with one problem share it: "A, B and C missing".
        size_t end = i + 1;
        while (end < causes.size() && !causes[i].subject.empty() && !causes[end].subject.empty() &&
               causes[end].problem == causes[i].problem) {
            ++end;
        }
        if (!out.empty()) out += "; ";
        for (size_t k = i; k < end; ++k) {
            if (k > i) out += k + 1 == end ? " and " : ", ";
            out += causes[k].subject;
        }
        if (!causes[i].subject.empty()) out += ' ';
        out += causes[i].problem;
        i = end;
    }
    return out;
}

std::vector<NoteLine> whyLines(const ClockNotes& notes) {
    if (notes.libraryAnswered) return {};
    return {{"Why N/A", notes.causes.empty() ? "unknown" : causesText(notes.causes)}};
}

std::vector<NoteLine> commandClockLines(const ClockNotes& notes) {
    if (notes.libraryAnswered || !notes.measured) return {};
    const CommandClock& c = notes.command;
    std::vector<NoteLine> lines;
    if (c.tscMeasured) {
        std::string value = number(c.tscMhz, 2) + " MHz, against " + c.reference + " over " +
                            number(c.windowUs / 1000.0, 1) + " ms";
        if (c.tscInvariant == 1) value += " (invariant)";
        if (c.tscInvariant == 0) value += " (not invariant: it may follow the core clock)";
        lines.push_back({"TSC rate", value});
    } else {
        lines.push_back({"TSC rate", "N/A"});
    }
    if (c.cpufreqCpu >= 0 && c.cpufreqBaseMhz <= 0 && c.cpufreqMaxMhz <= 0) {
        lines.push_back({"cpufreq", "not in sysfs (no cpufreq driver for cpu" + std::to_string(c.cpufreqCpu) + ")"});
    } else if (c.cpufreqCpu >= 0) {
        const std::string where = " (cpu" + std::to_string(c.cpufreqCpu) + ")";
        lines.push_back({"cpufreq base", c.cpufreqBaseMhz > 0 ? megahertz(c.cpufreqBaseMhz) + " MHz" + where : "N/A"});
        lines.push_back({"cpufreq maximum", c.cpufreqMaxMhz > 0 ? megahertz(c.cpufreqMaxMhz) + " MHz" + where : "N/A"});
    }
    return lines;
}

std::string clocksJson(const ClockNotes& notes) {
    std::string out = "{\"library_answered\":";
    out += notes.libraryAnswered ? "true" : "false";
    out += ",\"why\":";
    if (notes.libraryAnswered) {
        out += "null";
    } else {
        appendJsonText(out, notes.causes.empty() ? "unknown" : causesText(notes.causes));
    }
    out += ",\"causes\":[";
    for (size_t i = 0; i < notes.causes.size(); ++i) {
        if (i) out += ',';
        appendJsonText(out, notes.causes[i].id);
    }
    out += "],\"command\":";
    if (!notes.measured) return out + "null}";
    const CommandClock& c = notes.command;
    out += "{\"tsc_mhz\":" + (c.tscMeasured ? number(c.tscMhz, 2) : std::string("null"));
    out += ",\"against\":";
    appendJsonText(out, c.reference);
    out += ",\"window_us\":" + (c.tscMeasured ? std::to_string(c.windowUs) : std::string("null"));
    out += ",\"tsc_invariant\":";
    out += c.tscInvariant < 0 ? "null" : c.tscInvariant ? "true" : "false";
    out += ",\"cpufreq_cpu\":" + (c.cpufreqCpu >= 0 ? std::to_string(c.cpufreqCpu) : std::string("null"));
    out += ",\"cpufreq_base_mhz\":" + (c.cpufreqBaseMhz > 0 ? megahertz(c.cpufreqBaseMhz) : std::string("null"));
    out += ",\"cpufreq_max_mhz\":" + (c.cpufreqMaxMhz > 0 ? megahertz(c.cpufreqMaxMhz) : std::string("null"));
    return out + "}}";
}

}  // namespace quarnex::cli
