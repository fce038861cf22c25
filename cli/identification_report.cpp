#include "cli/identification_report.h"

#include <cctype>
#include <string_view>

#include "catalog/feature_flags.h"
#include "catalog/microarchitecture_level.h"
#include "cli/machine_cpuid.h"
#include "cli/report.h"
#include "cli/seam_cpuid.h"
#include "quarnex.h"

namespace quarnex::cli {

using Reading = catalog::CpuidSnapshot::Reading;

namespace {

bool singleProcessor(uint32_t mask, uint32_t& index) {
    if (mask == 0 || (mask & (mask - 1)) != 0) return false;
    index = 0;
    while (!(mask >> index & 1)) ++index;
    return true;
}

std::string plural(uint32_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string countsText(uint32_t packages, uint32_t cores, uint32_t threads) {
    return plural(packages, "package", "packages") + "; per package " + plural(cores, "core", "cores") + ", " +
           plural(threads, "thread", "threads");
}

std::string cacheName(const catalog::CacheGroup& g) {
    std::string name = "Cache L" + std::to_string(g.level);
    if (g.kind == 'D') name += 'd';
    if (g.kind == 'I') name += 'i';
    return name;
}

std::string sizeText(uint32_t kb) {
    if (kb >= 1024 && kb % 1024 == 0) return std::to_string(kb / 1024) + " MB";
    return std::to_string(kb) + " KB";
}

// With `counted`, how many instances and the threads sharing each; without
// (not every logical processor was read), the shape alone.
std::string cacheText(const catalog::CacheGroup& g, bool counted) {
    const std::string shape = sizeText(g.sizeKb) + ", " + std::to_string(g.ways) + "-way, " +
                              std::to_string(g.lineBytes) + "-byte lines";
    if (!counted) return shape;
    const std::string threads = g.fewestThreads == g.mostThreads
                                    ? std::to_string(g.fewestThreads)
                                    : std::to_string(g.fewestThreads) + " to " + std::to_string(g.mostThreads);
    return std::to_string(g.instances) + " x " + shape + ", " +
           (g.mostThreads == 1 ? "one thread each" : threads + " threads each");
}

// The level, and where the next one's instructions are all there but the
// operating system has not enabled their state (OSXSAVE clear), why it is
// not that one: the psABI asks for OSXSAVE from x86-64-v3 on.
std::string levelText(const catalog::ProcessorIdentification& id) {
    const int level = id.x86_64Level;
    if (level == 0) return catalog::hasFlag(id.flags, "lm") ? "below x86-64-v1" : "below x86-64-v1 (no long mode)";
    std::string text = "x86-64-v" + std::to_string(level);
    if (level < 4) {
        const std::vector<const char*> missing = catalog::missingLevelFlags(id.flags, id.input.vendor, level + 1);
        if (missing.size() == 1 && std::string_view(missing[0]) == "osxsave") {
            text += " (v" + std::to_string(level + 1) +
                    "'s instructions present, OSXSAVE clear: the OS has not enabled the AVX state)";
        }
    }
    return text;
}

// The process's feature size in thousandths of a nanometre as a technology
// text names it ("90 nm SOI", "Intel 7 (10 nm)", "0.25 micron"); 0 where it
// names none ("TSMC N7"). Read as integers, digit by digit.
uint64_t picometres(std::string_view text) {
    for (const auto& [unit, scale] : {std::pair<std::string_view, uint64_t>{" nm", 1}, {" micron", 1000}}) {
        const size_t at = text.find(unit);
        if (at == std::string_view::npos) continue;
        size_t first = at;
        while (first > 0 && (std::isdigit(static_cast<unsigned char>(text[first - 1])) || text[first - 1] == '.')) {
            --first;
        }
        const std::string_view number = text.substr(first, at - first);
        const size_t point = number.find('.');
        const std::string_view whole = number.substr(0, point);
        const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
        if (whole.empty() || whole.size() > 6 || fraction.size() > 3 || fraction.find('.') != std::string_view::npos) {
            continue;
        }
        uint64_t value = 0;
        for (const char c : whole) value = value * 10 + uint64_t(c - '0');
        for (size_t i = 0; i < 3; ++i) value = value * 10 + (i < fraction.size() ? uint64_t(fraction[i] - '0') : 0);
        return value * scale;
    }
    return 0;
}

std::string apicText(const std::vector<uint32_t>& ids) {
    std::string text;
    for (uint32_t value : ids) text += (text.empty() ? "" : " ") + hex(value);
    return text;
}

}  // namespace

catalog::CpuidSnapshot::Reading CapturingSeam::readingNext() const {
    return captured_.none() ? Reading::everything : Reading::topology;
}

void CapturingSeam::captureIfSingle(uint32_t mask) {
    uint32_t index = 0;
    if (!singleProcessor(mask, index) || index >= kProcessors || captured_[index]) return;
    SeamCpuid live(inner_);
    snapshots_[index].capture(live, readingNext());
    captured_[index] = true;
}

bool CapturingSeam::setProcessAffinity(uint32_t mask) {
    if (!inner_.setProcessAffinity(mask)) return false;
    lastProcessMask_ = mask;
    captureIfSingle(mask);
    return true;
}

uint32_t CapturingSeam::setThreadAffinity(uint32_t mask) {
    const uint32_t previous = inner_.setThreadAffinity(mask);
    if (previous != 0) captureIfSingle(mask);
    return previous;
}

std::vector<catalog::CpuidSnapshot> CapturingSeam::finish(uint32_t processorCount, uint32_t& moves) {
    moves = 0;
    const uint32_t count = processorCount < kProcessors ? processorCount : kProcessors;
    for (uint32_t i = 0; i < count; ++i) {
        if (captured_[i]) continue;
        ++moves;
        if (!inner_.setProcessAffinity(1u << i)) continue;
        SeamCpuid live(inner_);
        snapshots_[i].capture(live, readingNext());
        captured_[i] = true;
    }
    if (moves != 0 && lastProcessMask_ != 0) {
        inner_.setProcessAffinity(lastProcessMask_);
        ++moves;
    }
    std::vector<catalog::CpuidSnapshot> result;
    for (uint32_t i = 0; i < count; ++i) {
        if (captured_[i]) result.push_back(snapshots_[i]);
    }
    if (result.empty()) {
        // No processor could be selected: read the one the thread is on.
        SeamCpuid live(inner_);
        result.emplace_back().capture(live);
    }
    return result;
}

std::vector<catalog::CpuidSnapshot> machineSnapshots(const sim::Machine& machine) {
    std::vector<catalog::CpuidSnapshot> result(machine.cpus.size());
    for (size_t i = 0; i < machine.cpus.size(); ++i) {
        MachineCpuidSource source(machine, int(i));
        result[i].capture(source, i == 0 ? Reading::everything : Reading::topology);
    }
    return result;
}

std::vector<std::pair<std::string, std::string>> identificationLines(const catalog::ProcessorIdentification& id,
                                                                     const SessionAnswers& answers) {
    std::vector<std::pair<std::string, std::string>> lines;
    const auto add = [&](std::string label, std::string value) { lines.emplace_back(std::move(label), std::move(value)); };
    const catalog::CatalogRow* row = id.row;

    // The library's own answer, under the item, where it says something else.
    const auto library = [&](int code, const std::string& own, const char* why) {
        const std::string& answer = answers[code];
        if (answer == own) return;
        add("  library", (answer.empty() ? std::string("(empty)") : answer) + " (query code " + std::to_string(code) +
                             ", " + why + ")");
    };
    if (row) {
        add("Core design", id.microarchitecture);
        add("Code name", *row->codeName ? row->codeName : "(none in the catalog)");
        library(QV_CODE_NAME, row->codeName, "from the library's own tables");
        add("Technology", *row->technology ? row->technology : "(none in the catalog)");
        // The library's process where it is another node, not the same one
        // said with less ("90 nm" for "90 nm SOI").
        const uint64_t own = picometres(row->technology);
        if (own == 0 || picometres(answers[QV_TECHNOLOGY]) != own) {
            library(QV_TECHNOLOGY, row->technology, "from the library's own tables");
        }
    } else {
        add("Core design", id.unknownText + " (not in the catalog)");
        library(QV_CODE_NAME, "", "from the library's own tables");
    }

    const catalog::Topology& t = id.topology;
    const catalog::StatedCounts counts = catalog::statedCounts(t);
    const std::string visited = plural(t.visited, "logical processor", "logical processors");
    if (t.complete) {
        std::string topology = countsText(t.packages, t.coresPerPackage, t.threadsPerPackage);
        if (!t.packagesAlike) topology += " (in the first; the packages differ)";

        add("Topology", topology);
        if (t.packages > 1 && t.packagesAlike) {
            add("In all", plural(t.packages * t.coresPerPackage, "core", "cores") + ", " +
                              plural(t.packages * t.threadsPerPackage, "thread", "threads"));
        }
    } else {
        add("Topology", "per package " + (counts.cores != 0 ? plural(counts.cores, "core", "cores") + ", " : "") +
                            plural(counts.threads, "thread", "threads") + ", as the topology leaves name them");
    }
    if (counts.cores != 0) library(QV_CORES, std::to_string(counts.cores), "the library's count of cores per package");
    if (t.complete && t.packagesAlike) {
        library(QV_DETECT, std::to_string(t.packages * t.threadsPerPackage), "the library's count of threads");
    }
    if (t.complete) {
        add("Read from", std::string(catalog::topologySourceText(t.source)) + " on " + visited);
    } else if (t.reported != 0) {
        add("Read from", std::string(catalog::topologySourceText(t.source)) + " on " + std::to_string(t.visited) +
                             " of the " + std::to_string(t.reported) + " logical processors the system reports");
    } else {
        add("Read from", std::string(catalog::topologySourceText(t.source)) + " on " + visited + " (of the " +
                             std::to_string(t.namedThreadsPerPackage) + " per package the leaves name)");
    }
    if (t.complete && t.namedThreadsPerPackage != 0 && t.namedThreadsPerPackage != t.threadsPerPackage) {
        add("Leaves name", plural(t.namedThreadsPerPackage, "thread", "threads") +
                               " per package (as configured, beyond the processors visited)");
    }
    for (size_t i = 0; i < t.coreTypes.size(); ++i) {
        const catalog::CoreTypeCount& type = t.coreTypes[i];
        std::string label = catalog::coreTypeText(type.type);
        label[0] = char(label[0] - 'a' + 'A');
        std::string value = plural(type.cores, "core", "cores") + ", " + plural(type.threads, "thread", "threads");
        const char* micro = id.coreTypeMicroarchitectures[i];
        value += *micro ? std::string(", ") + micro : std::string(", microarchitecture unknown");
        value += " (type " + hex(type.nativeType) + ")";
        if (!t.complete) value += ", among the processors read";
        add(label, value);
        if (!type.apicIds.empty()) add("  APIC IDs", apicText(type.apicIds));
    }
    add("x86-64 level", levelText(id));
    const std::string apic = apicText(t.apicIds);
    add("APIC IDs", apic.empty() ? std::string("(not reported)") : apic);
    if (t.caches.empty()) add("Caches", "unknown (no leaf 4 or 8000001D)");
    if (!t.caches.empty() && !t.complete) add("Caches", "instances not counted: not every logical processor was read");
    for (const catalog::CacheGroup& g : t.caches) add(cacheName(g), cacheText(g, t.complete));
    return lines;
}

void appendIdentificationJson(std::string& json, const catalog::ProcessorIdentification& id) {
    if (json.empty() || json.back() != '}') return;
    json.pop_back();
    json += ",\"identification\":";
    json += catalog::identificationJson(id);
    json += '}';
}

}  // namespace quarnex::cli
