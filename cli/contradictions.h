// Where the library's answers (query codes -1 to 36) say something that the
// command's own identification of the processor shows to be wrong: the model
// name against the brand string, the code name and process against the
// catalog, the counts of cores and threads against the topology walk, the
// cache answers against the cache instances, and the instruction-set list
// against the feature flags. Only what the identification knows for certain
// is held against an answer: an unknown value, or instances it did not
// count, never mark one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cli/host_session.h"

namespace quarnex::cli {

// One kind of cache as the identification found it.
struct IdentifiedCache {
    uint32_t level = 0;
    char kind = 'U';         // 'D' data, 'I' instruction, 'U' unified
    uint32_t sizeKb = 0;     // one instance
    uint32_t instances = 0;  // on every processor read; 0 where not counted
};

// What the contradictions need of the identification; "" and 0 for what it
// does not know.
struct IdentifiedProcessor {
    std::string vendor;  // leaf 0's twelve bytes
    std::string brand;   // the brand string, blanks around it removed
    bool known = false;  // the catalog knows the processor
    std::string codeName;
    std::string technology;
    // The cores per package the identification states (counted, or named by
    // the topology leaves); 0 when it states none.
    uint32_t statedCores = 0;
    // Counted on every logical processor (`countsComplete`), packages alike.
    bool countsComplete = false;
    bool packagesAlike = true;
    uint32_t packages = 0;
    uint32_t threadsPerPackage = 0;
    std::vector<IdentifiedCache> caches;
    std::vector<std::string> flags;  // under the names /proc/cpuinfo shows
};

// One answer the identification contradicts: the answer as given, what the
// identification says in its place, and where that comes from or what it
// means ("the brand string"; "" where the value says it all).
struct Contradiction {
    int code = 0;
    std::string answer;
    std::string identified;
    std::string note = {};
};

// In code order; at most one per code.
std::vector<Contradiction> findContradictions(const IdentifiedProcessor& id, const SessionAnswers& answers);

// The entry of `code` in `list`; nullptr where the answer is not contradicted.
const Contradiction* contradictionOf(const std::vector<Contradiction>& list, int code);

}  // namespace quarnex::cli
