#include "cli/identified_processor.h"

#include <string_view>

namespace quarnex::cli {

namespace {

std::string textOf(const char* text) { return text ? text : ""; }

char cacheKind(const char* kind) {
    const std::string_view text = kind ? kind : "";
    return text == "data" ? 'D' : text == "instruction" ? 'I' : 'U';
}

}  // namespace

IdentifiedProcessor identifiedProcessor(const qxid_identification* id) {
    IdentifiedProcessor out;
    if (!id || !qxid_loaded(id)) return out;
    out.vendor = textOf(qxid_vendor(id));
    out.brand = textOf(qxid_brand(id));
    out.known = qxid_unknown_text(id) == nullptr;
    out.codeName = textOf(qxid_code_name(id));
    out.technology = textOf(qxid_process(id));
    // Counted, or where not every processor was read, what the topology
    // leaves name.
    out.statedCores = qxid_cores_per_package(id);
    out.countsComplete = qxid_counts_complete(id) != 0;
    out.packagesAlike = qxid_packages_alike(id) != 0;
    out.packages = qxid_packages(id);
    out.threadsPerPackage = qxid_threads_per_package(id);
    for (size_t i = 0; i < qxid_cache_count(id); ++i) {
        out.caches.push_back({.level = qxid_cache_level(id, i),
                              .kind = cacheKind(qxid_cache_kind(id, i)),
                              .sizeKb = qxid_cache_size_kb(id, i),
                              .instances = out.countsComplete ? qxid_cache_instances(id, i) : 0});
    }
    for (size_t i = 0; i < qxid_flag_count(id); ++i) out.flags.push_back(textOf(qxid_flag(id, i)));
    return out;
}

}  // namespace quarnex::cli
