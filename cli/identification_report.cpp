#include "cli/identification_report.h"

#include <cctype>
#include <string_view>

#include "cli/report.h"
#include "core/table_text.h"
#include "quarnex.h"

namespace quarnex::cli {

namespace {

// A text of the interface, "" for one it does not know.
std::string textOf(const char* text) { return text ? text : ""; }

std::string plural(uint32_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string countsText(uint32_t packages, uint32_t cores, uint32_t threads) {
    return plural(packages, "package", "packages") + "; per package " + plural(cores, "core", "cores") + ", " +
           plural(threads, "thread", "threads");
}

// How the report names a core type (in a cache's label, in --list-cpus).
struct CoreTypeLabel {
    TableText<11> type;  // qxid_cache_core_type's and qxid_processor_core_type's text
    TableText<6> shown;
};
constexpr CoreTypeLabel kCoreTypeLabels[] = {
    {.type = "performance", .shown = "P-core"},
    {.type = "efficient", .shown = "E-core"},
    {.type = "other", .shown = "other"},
};

std::string cacheName(const qxid_identification* id, size_t i) {
    std::string name = "Cache L" + std::to_string(qxid_cache_level(id, i));
    const std::string kind = textOf(qxid_cache_kind(id, i));
    if (kind == "data") name += 'd';
    if (kind == "instruction") name += 'i';
    // On a hybrid part, the core type whose cache it is.
    const std::string type = coreTypeLabel(qxid_cache_core_type(id, i));
    if (!type.empty()) name += " " + type;
    return name;
}

// With `counted`, how many instances and the threads sharing each (where
// the cache's leaf names its sharing); without (not every logical processor
// was read), the shape alone.
std::string cacheText(const qxid_identification* id, size_t i, bool counted) {
    const unsigned ways = qxid_cache_ways(id, i);
    const unsigned line = qxid_cache_line_bytes(id, i);
    std::string text = sizeText(qxid_cache_size_kb(id, i)) + ", " +
                       (ways == QXID_FULLY_ASSOCIATIVE ? std::string("fully associative")
                        : ways == 0                    ? std::string("associativity not given")
                                                       : std::to_string(ways) + "-way") +
                       ", " + (line != 0 ? std::to_string(line) + "-byte lines" : std::string("line size not given"));
    const unsigned instances = qxid_cache_instances(id, i);
    if (counted && instances != 0) {
        const unsigned fewest = qxid_cache_fewest_threads_sharing(id, i);
        const unsigned most = qxid_cache_threads_sharing(id, i);
        const std::string threads =
            fewest == most ? std::to_string(fewest) : std::to_string(fewest) + " to " + std::to_string(most);
        text = std::to_string(instances) + " x " + text + ", " + (most == 1 ? "one thread each" : threads + " threads each");
    }
    return text;
}

// The level, and where the next one's instructions are all there but the
// operating system has not enabled their state (OSXSAVE clear), why it is
// not that one: the psABI asks for OSXSAVE from x86-64-v3 on.
std::string levelText(const qxid_identification* id) {
    const int level = qxid_x86_64_level(id);
    if (level == 0) return qxid_has_flag(id, "lm") ? "below x86-64-v1" : "below x86-64-v1 (no long mode)";
    std::string text = "x86-64-v" + std::to_string(level);
    if (level < 4) {
        const char* missing[2] = {};
        if (qxid_missing_level_flags(id, level + 1, missing, 2) == 1 && std::string_view(missing[0]) == "osxsave") {
            text += " (v" + std::to_string(level + 1) +
                    "'s instructions present, OSXSAVE clear: the OS has not enabled the AVX state)";
        }
    }
    return text;
}

// Hexadecimal, marked with h, as --list-cpus writes them.
std::string apicText(const std::vector<uint32_t>& ids) {
    std::string text;
    for (uint32_t value : ids) text += (text.empty() ? "" : " ") + hex(value) + "h";
    return text;
}

}  // namespace

std::string sizeText(uint64_t kb) {
    if (kb >= 1024 && kb % 1024 == 0) return std::to_string(kb / 1024) + " MB";
    return std::to_string(kb) + " KB";
}

std::string coreTypeLabel(const char* type) {
    for (const CoreTypeLabel& label : kCoreTypeLabels) {
        if (type && std::string_view(type) == label.type.view()) return std::string(label.shown.view());
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> identificationLines(const qxid_identification* id) {
    std::vector<std::pair<std::string, std::string>> lines;
    const auto add = [&](std::string label, std::string value) { lines.emplace_back(std::move(label), std::move(value)); };
    // The catalog knows the processor.
    const bool known = qxid_unknown_text(id) == nullptr;
    const std::string codeName = textOf(qxid_code_name(id));
    const std::string process = textOf(qxid_process(id));

    if (known) {
        add("Core design", textOf(qxid_microarchitecture(id)));
        add("Code name", !codeName.empty() ? codeName : "(none in the catalog)");
        add("Technology", !process.empty() ? process : "(none in the catalog)");
    } else {
        add("Core design", textOf(qxid_unknown_text(id)) + " (not in the catalog)");
    }

    const bool complete = qxid_counts_complete(id) != 0;
    const uint32_t packages = qxid_packages(id);
    const uint32_t cores = qxid_cores_per_package(id);
    const uint32_t threads = qxid_threads_per_package(id);
    const bool alike = qxid_packages_alike(id) != 0;
    const uint32_t read = uint32_t(qxid_processor_count(id));
    const uint32_t reported = qxid_reported_processors(id);
    const uint32_t named = qxid_named_threads_per_package(id);
    const std::string source = textOf(qxid_topology_source(id));
    const std::string visited = plural(read, "logical processor", "logical processors");
    if (complete) {
        std::string topology = countsText(packages, cores, threads);
        if (!alike) topology += " (in the first; the packages differ)";

        add("Topology", topology);
        if (packages > 1 && alike) {
            add("In all", plural(packages * cores, "core", "cores") + ", " +
                              plural(packages * threads, "thread", "threads"));
        }
    } else if (qxid_counts_inferred(id) != 0) {
        add("Topology", countsText(packages, cores, threads) +
                            "; the efficient cores, which the dump does not list, inferred from the topology leaves");
    } else {
        add("Topology", "per package " + (cores != 0 ? plural(cores, "core", "cores") + ", " : "") +
                            plural(threads, "thread", "threads") + ", as the topology leaves name them");
    }
    if (complete) {
        add("Read from", source + " on " + visited);
    } else if (reported != 0) {
        add("Read from", source + " on " + std::to_string(read) + " of the " + std::to_string(reported) +
                             " logical processors the system reports");
    } else {
        add("Read from", source + " on " + visited + " (of the " + std::to_string(named) +
                             " per package the leaves name)");
    }
    if (complete && named != 0 && named != threads) {
        add("Leaves name", plural(named, "thread", "threads") +
                               " per package (as configured, beyond the processors visited)");
    }
    for (size_t i = 0; i < qxid_core_type_count(id); ++i) {
        const std::string type = textOf(qxid_core_type_name(id, i));
        std::string label = type;
        if (!label.empty()) label[0] = char(label[0] - 'a' + 'A');
        std::string value = plural(qxid_core_type_cores(id, i), "core", "cores") + ", " +
                            plural(qxid_core_type_threads(id, i), "thread", "threads");
        const char* micro = qxid_core_type_microarchitecture(id, i);
        value += micro ? std::string(", ") + micro : std::string(", microarchitecture unknown");
        value += " (type " + hex(qxid_core_type_native(id, i)) + ")";
        // The APIC IDs of the processors of that type.
        std::vector<uint32_t> ids;
        for (size_t p = 0; p < qxid_processor_count(id); ++p) {
            uint32_t apic = 0;
            if (textOf(qxid_processor_core_type(id, p)) == type && qxid_processor_apic_id(id, p, &apic)) {
                ids.push_back(apic);
            }
        }
        if (qxid_counts_inferred(id) != 0) {
            if (ids.empty()) value += ", inferred: none of them was listed";
        } else if (!complete) {
            value += ", among the processors read";
        }
        add(label, value);
        if (!ids.empty()) add("  APIC IDs", apicText(ids));
    }
    add("x86-64 level", levelText(id));
    if (const char* march = qxid_march(id)) add("Compiler -march", march);
    std::vector<uint32_t> apicIds;
    for (size_t p = 0; p < qxid_processor_count(id); ++p) {
        uint32_t apic = 0;
        if (qxid_processor_apic_id(id, p, &apic)) apicIds.push_back(apic);
    }
    const std::string apic = apicText(apicIds);
    add("APIC IDs", apic.empty() ? std::string("(not reported)") : apic);
    const size_t caches = qxid_cache_count(id);
    bool sharingNamed = true;
    for (size_t i = 0; i < caches; ++i) sharingNamed = sharingNamed && qxid_cache_instances(id, i) != 0;
    if (caches == 0) add("Caches", "unknown (no cache leaf names one)");
    if (caches != 0 && !complete) add("Caches", "instances not counted: not every logical processor was read");
    if (caches != 0 && complete && !sharingNamed) {
        add("Caches", "instances not counted: leaves 2, 80000005 and 80000006 name no sharing");
    }
    for (size_t i = 0; i < caches; ++i) add(cacheName(id, i), cacheText(id, i, complete));
    return lines;
}

std::string identificationJson(const qxid_identification* id) {
    std::string json(qxid_json(id, nullptr, 0), '\0');
    qxid_json(id, json.data(), json.size() + 1);
    return json;
}

void appendIdentificationJson(std::string& json, const qxid_identification* id) {
    if (json.empty() || json.back() != '}') return;
    json.pop_back();
    json += ",\"identification\":";
    json += identificationJson(id);
    json += '}';
}

}  // namespace quarnex::cli
