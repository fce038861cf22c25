// The command's two outputs: the report a person reads and the JSON object
// a script reads.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/clock_notes.h"
#include "cli/contradictions.h"
#include "cli/host_session.h"
#include "cli/raw_identification.h"

namespace quarnex::cli {

// The command's own identification, as the report and the JSON show it.
struct ReportIdentification {
    const IdentifiedProcessor* processor = nullptr;  // its vendor and brand string
    // (label, value): the lines of the identification section.
    std::vector<std::pair<std::string, std::string>> lines;
    std::vector<Contradiction> contradictions;  // the answers it contradicts
};

// The report, one aligned "Label: value" line per item; `colour` adds
// terminal escapes (bold headings, dim "N/A"). First the processor as the
// command identifies it (vendor, brand string, the lines of
// `identification`, the CPUID flags); then what a host asking the library
// gets, the answers of codes -1 to 36 grouped as processor, CPUID, clocks,
// caches, features and library, where each answer the identification
// contradicts begins with "!" in place of the indent and is followed by the
// identification's value, labelled "identified". `clocks` adds its lines
// to the clocks section, and the command's own measurement after it.
std::string formatReport(const SessionAnswers& answers, const RawIdentification& raw, bool colour,
                         const ReportIdentification& identification = {}, const ClockNotes* clocks = nullptr);

// One JSON object on one line: "file" (only when `file` is given), then
// "answers" by code number ({"-1":...,"36":...}), "items" (the same answers
// by key, for the codes that answer an item), "cpuid" (what the report's
// identification shows, read directly), "clocks" (only with `clocks`) and
// "contradictions" (only with `contradictions`: {"code", "key", "answer",
// "identification"} for each answer the identification contradicts).
// Every byte outside printable ASCII is written as \u00XX.
std::string answersJson(const SessionAnswers& answers, const RawIdentification& raw, const std::string* file,
                        const ClockNotes* clocks = nullptr,
                        const std::vector<Contradiction>* contradictions = nullptr);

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
