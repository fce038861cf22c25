#include "cli/identified_processor.h"

#include "catalog/processor_identification.h"

namespace quarnex::cli {

IdentifiedProcessor identifiedProcessor(const catalog::ProcessorIdentification& id) {
    IdentifiedProcessor out;
    out.vendor = id.vendorString;
    out.brand = id.brand;
    out.known = id.row != nullptr;
    if (id.row) {
        out.codeName = id.row->codeName;
        out.technology = id.row->technology;
    }
    const catalog::Topology& t = id.topology;
    out.statedCores = catalog::statedCounts(t).cores;
    out.countsComplete = t.complete;
    out.packagesAlike = t.packagesAlike;
    out.packages = t.packages;
    out.threadsPerPackage = t.threadsPerPackage;
    for (const catalog::CacheGroup& g : t.caches) {
        out.caches.push_back({.level = g.level, .kind = g.kind, .sizeKb = g.sizeKb,
                              .instances = t.complete ? g.instances : 0});
    }
    for (const char* flag : id.flags) out.flags.emplace_back(flag);
    return out;
}

}  // namespace quarnex::cli
