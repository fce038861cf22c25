// The command's own identification of the machine (quarnexid: catalog,
// topology, x86-64 level, flags) beside the library's answers: how the
// report and the JSON show it. Read through the C interface alone.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/host_session.h"
#include "quarnexid.h"

namespace quarnex::cli {

struct IdentificationFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Identification = std::unique_ptr<qxid_identification, IdentificationFree>;

// A cache size as the report writes it: "32 MB" for whole mebibytes, else
// "512 KB".
std::string sizeText(uint64_t kb);

// How the report names a core type of quarnexid ("performance": "P-core",
// "efficient": "E-core", "other"); "" for none.
std::string coreTypeLabel(const char* type);

// The lines of the report's opening section, the processor as identified,
// label and value (the library's answers that say otherwise are marked
// where the report shows them).
std::vector<std::pair<std::string, std::string>> identificationLines(const qxid_identification* id);

// The identification's JSON object (qxid_json).
std::string identificationJson(const qxid_identification* id);

// Adds "identification" as the last member of the JSON object `json`.
void appendIdentificationJson(std::string& json, const qxid_identification* id);

}  // namespace quarnex::cli
