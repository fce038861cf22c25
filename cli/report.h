// The command's two outputs: the report a person reads and the JSON object
// a script reads.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/clock_notes.h"
#include "cli/host_session.h"
#include "cli/raw_identification.h"

namespace quarnex::cli {

// The report, grouped as processor, identification, CPUID, clocks, caches,
// features and library, one aligned "Label: value" line per item; `colour`
// adds terminal escapes (bold headings, dim "N/A").
// `identification` (label, value) are the lines of the Identification
// section, after Processor; the raw CPUID follows under CPUID. `clocks` adds
// its lines to the clocks section, and the command's own measurement after it.
std::string formatReport(const SessionAnswers& answers, const RawIdentification& raw, bool colour,
                         const std::vector<std::pair<std::string, std::string>>& identification = {},
                         const ClockNotes* clocks = nullptr);

// One JSON object on one line: "file" (only when `file` is given), then
// "answers" by code number ({"-1":...,"36":...}), "items" (the same answers
// by key, for the codes that answer an item), "cpuid" (what the report's
// identification shows, read directly) and "clocks" (only with `clocks`).
// Every byte outside printable ASCII is written as \u00XX.
std::string answersJson(const SessionAnswers& answers, const RawIdentification& raw, const std::string* file,
                        const ClockNotes* clocks = nullptr);

// An answer as a terminal should show it: control bytes (C0, DEL and the C1
// range 0x80 to 0x9F) as \xNN, bytes from 0xA0 as their Latin-1 character
// in UTF-8.
std::string displayText(const std::string& bytes);

// The --list-codes table, as text or as a JSON array on one line.
std::string codeList();
std::string codeListJson();

// Upper-case hexadecimal: eight digits, or without leading zeros.
inline std::string hex8(uint32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", unsigned(value));
    return text;
}
inline std::string hex(uint32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "%X", unsigned(value));
    return text;
}

// The processor (or processors) a process mask selects: "logical processor
// 2" for one bit, "mask 00000006" otherwise.
std::string maskText(uint32_t mask);

}  // namespace quarnex::cli
