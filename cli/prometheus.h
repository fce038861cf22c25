// The identification and the library's answers as Prometheus metrics, in
// the text exposition format that node_exporter's textfile collector reads.
#pragma once
#include <string>
#include <string_view>

#include "cli/clock_notes.h"
#include "cli/host_session.h"
#include "quarnexid.h"

namespace quarnex::cli {

// Every metric family, each once, samples together, for one machine: the
// info metric quarnex_cpu_info (vendor, model, microarchitecture, code_name,
// process, level), gauges for packages, cores, threads, core types, caches
// and clocks, and quarnex_cpu_flag for a fixed set of flags (0 or 1, so the
// series stay the same from machine to machine). What the processor or the
// library did not say is left out, never written as 0. `clocks` may be null.
std::string prometheusText(const qxid_identification* id, const SessionAnswers& answers, const ClockNotes* clocks);

// A label value as the format writes it between its quotes: backslash,
// double quote and line feed escaped, every byte from 0x80 taken as Latin-1
// and written in UTF-8 (the format is UTF-8; CPUID texts are bytes).
std::string prometheusLabelValue(std::string_view bytes);

}  // namespace quarnex::cli
