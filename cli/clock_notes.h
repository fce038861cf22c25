// What the command adds to the library's clock answers (codes 25 to 28):
// when they read "N/A", why, as far as the command can tell; and on this
// machine the clocks that the kernel lets any process measure, labelled as
// the command's own measurement.
#pragma once
#include <string>
#include <vector>

#include "cli/host_session.h"
#include "cli/raw_identification.h"

namespace quarnex::sim {
struct Machine;
}

namespace quarnex::cli {

// One thing that stands in the way of the library's clocks. `id` is for
// scripts ("mem_missing"); the text is `subject` (a device file, or empty)
// followed by `problem`, and causes with the same problem are written
// together ("/dev/mem and /dev/port missing").
struct ClockCause {
    std::string id;
    std::string subject;
    std::string problem;
};

// The command's own measurement of this machine.
struct CommandClock {
    bool tscMeasured = false;
    double tscMhz = 0;
    const char* reference = "";  // the clock the TSC was timed against
    unsigned windowUs = 0;
    int tscInvariant = -1;       // CPUID 0x80000007 EDX bit 8; -1 when the leaf is absent
    int cpufreqCpu = -1;         // the processor whose cpufreq folder was read; -1: none
    double cpufreqBaseMhz = 0;   // 0: not in sysfs
    double cpufreqMaxMhz = 0;
};

struct ClockNotes {
    bool libraryAnswered = true;     // none of codes 25 to 28 reads "N/A"
    std::vector<ClockCause> causes;  // when not answered
    bool measured = false;           // `command` holds a measurement of this machine
    CommandClock command;
};

// Whether the library's clock codes answered (none of them "N/A").
bool clocksAnswered(const SessionAnswers& answers);

// On this machine: the causes the platform finds when the clocks read "N/A"
// (with a hypervisor last), and the command's measurement.
// The measurement's window opened at `start` (startCommandClock).
struct ClockStart;
ClockNotes notesForThisMachine(const SessionAnswers& answers, const RawIdentification& raw, const ClockStart& start);
// For a machine file: the causes the file itself shows (with the hypervisor
// its leaves name last); nothing is measured
// (the command's clock would be this machine's, not the file's).
ClockNotes notesForMachineFile(const SessionAnswers& answers, const sim::Machine& machine,
                               const RawIdentification& raw);

// The causes as one line ("/dev/mem and /dev/port missing; under a
// hypervisor (KVMKVMKVM)").
std::string causesText(const std::vector<ClockCause>& causes);

// Label and value lines for the report: the "Why N/A" line of the clocks
// section, and the lines of the command's own section, shown beside it
// (empty when the library's clocks answered or nothing was measured; the
// JSON carries the measurement always).
struct NoteLine {
    std::string label;
    std::string value;
};
std::vector<NoteLine> whyLines(const ClockNotes& notes);
extern const char* const kCommandClockHeading;
std::vector<NoteLine> commandClockLines(const ClockNotes& notes);

// The JSON object of the "clocks" key.
std::string clocksJson(const ClockNotes& notes);

}  // namespace quarnex::cli
