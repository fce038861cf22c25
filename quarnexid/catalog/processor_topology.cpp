#include "catalog/processor_topology.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "core/deterministic_cache.h"

namespace quarnex::catalog {

namespace {

constexpr uint32_t kLevelSmt = 1;

// Bits needed to number `count` identifiers.
uint32_t widthFor(uint32_t count) { return count <= 1 ? 0 : uint32_t(std::bit_width(count - 1)); }

// Where one logical processor sits: its APIC identifier and the widths of
// its thread and core fields. `own` marks a processor that is a package by
// itself (no APIC identifier needed).
struct Placement {
    uint32_t apicId = 0;
    uint32_t smtShift = 0;
    uint32_t packageShift = 0;
    bool own = false;
    uint32_t namedThreadsPerPackage = 0;
    uint32_t namedThreadsPerCore = 0;
};

// Leaf 0xB or 0x1F: when sub-leaf 0 names a level with processors in it.
bool levelLeafValid(CpuidSnapshot& cpu, uint32_t leaf) {
    if (cpu.maxStandardLeaf() < leaf) return false;
    const CpuidResult first = cpu.cpuid(leaf, 0);
    return levelType(first) != 0 && (first.ebx & 0xFFFF) != 0;
}

Placement fromLevelLeaf(CpuidSnapshot& cpu, uint32_t leaf) {
    Placement p;
    p.apicId = cpu.cpuid(leaf, 0).edx;
    for (uint32_t sub = 0; sub < 8; ++sub) {
        const CpuidResult r = cpu.cpuid(leaf, sub);
        if (levelType(r) == 0) break;
        if (levelType(r) == kLevelSmt) {
            p.smtShift = r.eax & 0x1F;
            p.namedThreadsPerCore = r.ebx & 0xFFFF;
        }
        p.packageShift = r.eax & 0x1F;
        p.namedThreadsPerPackage = r.ebx & 0xFFFF;
    }
    return p;
}

bool hasTopologyExtensions(CpuidSnapshot& cpu) {
    return cpu.maxExtendedLeaf() >= 0x8000001Eu && (cpu.cpuid(0x80000001u, 0).ecx >> 22 & 1);
}

uint32_t displayFamily(CpuidSnapshot& cpu) {
    return signatureFamily(cpu.cpuid(1, 0).eax);
}

// `cpu` is the processor placed; `wide`, the processor read with everything,
// gives what every logical processor shares (the package size, the family,
// the feature flags), which a processor's topology reading need not hold.
Placement fromAmdLeaves(CpuidSnapshot& cpu, CpuidSnapshot& wide, TopologySource& source) {
    Placement p;
    const CpuidResult sizes = wide.cpuid(0x80000008u, 0);
    const uint32_t threadsInPackage = (sizes.ecx & 0xFF) + 1;
    const uint32_t idSize = (sizes.ecx >> 12) & 0xF;
    p.packageShift = idSize != 0 ? idSize : widthFor(threadsInPackage);
    p.namedThreadsPerPackage = threadsInPackage;
    p.apicId = cpu.cpuid(1, 0).ebx >> 24;
    // No AMD processor before family 17h runs two threads on one core.
    if (displayFamily(wide) < 0x17) p.namedThreadsPerCore = 1;
    source = TopologySource::amdLeaf80000008;
    if (hasTopologyExtensions(wide)) {
        source = TopologySource::amdLeaves;
        const CpuidResult ids = cpu.cpuid(0x8000001Eu, 0);
        p.apicId = ids.eax;
        // From family 17h EBX[15:8] is the threads per core less one; before
        // it, the cores per compute unit, each core one thread.
        const uint32_t threadsPerCore = displayFamily(wide) >= 0x17 ? ((ids.ebx >> 8) & 0xFF) + 1 : 1;
        p.smtShift = widthFor(threadsPerCore);
        p.namedThreadsPerCore = threadsPerCore;
    }
    return p;
}

Placement fromLeaf1And4(CpuidSnapshot& cpu, CpuidSnapshot& wide, CatalogVendor vendor, TopologySource& source) {
    Placement p;
    source = TopologySource::leaf1;
    const CpuidResult leaf1 = cpu.cpuid(1, 0);
    p.apicId = leaf1.ebx >> 24;
    const uint32_t logicalIds = std::max<uint32_t>((leaf1.ebx >> 16) & 0xFF, 1);
    uint32_t coreIds = 1;
    if (vendor == CatalogVendor::intel && wide.maxStandardLeaf() >= 4 && (wide.cpuid(4, 0).eax & 0x1F) != 0) {
        coreIds = (wide.cpuid(4, 0).eax >> 26) + 1;
        source = TopologySource::leaf1And4;
    }
    p.packageShift = widthFor(logicalIds);
    p.smtShift = widthFor(logicalIds > coreIds ? logicalIds / coreIds : 1);
    return p;
}

Placement placementOf(CpuidSnapshot& cpu, CpuidSnapshot& wide, CatalogVendor vendor, TopologySource& source) {
    if (cpu.maxStandardLeaf() < 1) {
        source = TopologySource::singleThreaded;
        Placement p;
        p.own = true;
        return p;
    }
    // AMD: with the multi-threading flag clear the package holds one logical
    // processor, and 0x80000008 ECX is reserved on the processors that
    // predate its core count (the K7).
    const bool multiThreading = wide.cpuid(1, 0).edx >> 28 & 1;
    if (isAmdLike(vendor) && multiThreading && cpu.maxExtendedLeaf() >= 0x80000008u) {
        return fromAmdLeaves(cpu, wide, source);
    }
    if (!isAmdLike(vendor)) {
        for (uint32_t leaf : {0x1Fu, 0xBu}) {
            if (levelLeafValid(cpu, leaf)) {
                source = leaf == 0x1F ? TopologySource::leaf1F : TopologySource::leafB;
                return fromLevelLeaf(cpu, leaf);
            }
        }
    }
    // Leaf 1 EBX[23:16] and the initial APIC ID are defined only with the
    // multi-threading flag; without it the package has one logical processor.
    if (!multiThreading) {
        source = TopologySource::singleThreaded;
        Placement p;
        p.own = true;
        return p;
    }
    return fromLeaf1And4(cpu, wide, vendor, source);
}

// The core type of a hybrid part's logical processor; false when the
// processor does not say.
bool coreTypeOf(CpuidSnapshot& cpu, CpuidSnapshot& wide, CatalogVendor vendor, CoreTypeCount& out) {
    if (vendor == CatalogVendor::intel) {
        const bool hybrid = wide.maxStandardLeaf() >= 7 && (wide.cpuid(7, 0).edx >> 15 & 1);
        if (!hybrid || cpu.maxStandardLeaf() < 0x1A) return false;
        const uint32_t native = cpu.cpuid(0x1A, 0).eax >> 24;
        if (native == 0) return false;
        out.nativeType = native;
        out.type = native == 0x40 ? CoreType::performance : native == 0x20 ? CoreType::efficient : CoreType::other;
        return true;
    }
    if (isAmdLike(vendor) && cpu.maxExtendedLeaf() >= 0x80000026u) {
        const CpuidResult r = cpu.cpuid(0x80000026u, 0);
        if (!(r.eax >> 30 & 1)) return false;  // heterogeneous cores
        const uint32_t native = r.ebx >> 28;
        out.nativeType = native;
        out.type = native == 0 ? CoreType::performance : native == 1 ? CoreType::efficient : CoreType::other;
        return true;
    }
    return false;
}

struct CacheKey {
    uint32_t level, kindOrder, sizeKb, ways, line, fully;
    auto operator<=>(const CacheKey&) const = default;
};

char kindOf(uint32_t type) { return type == 1 ? 'D' : type == 2 ? 'I' : 'U'; }

// What the processors of one cache instance say of their core type.
struct InstanceCores {
    bool seen = false;
    bool typed = true;  // every one of them is of `type`
    CoreType type = CoreType::other;
    bool withinCore = true;  // the instance lies within one core
};

}  // namespace

const char* topologySourceText(TopologySource source) {
    switch (source) {
    case TopologySource::none: return "no logical processor read";
    case TopologySource::leaf1F: return "leaf 1F";
    case TopologySource::leafB: return "leaf B";
    case TopologySource::amdLeaf80000008: return "leaf 80000008";
    case TopologySource::amdLeaves: return "leaves 80000008 and 8000001E";
    case TopologySource::leaf1: return "leaf 1 ID width";
    case TopologySource::leaf1And4: return "leaf 1 and leaf 4 ID widths";
    case TopologySource::singleThreaded: return "one logical processor per package (leaf 1 EDX bit 28 clear)";
    }
    return "";
}

const char* coreTypeText(CoreType type) {
    switch (type) {
    case CoreType::performance: return "performance";
    case CoreType::efficient: return "efficient";
    case CoreType::other: return "other";
    }
    return "";
}

StatedCounts statedCounts(const Topology& t) {
    StatedCounts counts;
    if (t.complete) {
        counts.packages = t.packages;
        counts.cores = t.coresPerPackage;
        counts.threads = t.threadsPerPackage;
        return counts;
    }
    if (t.countsInferred) {
        counts.packages = t.packages;
        counts.cores = t.coresPerPackage + (t.namedThreadsPerPackage - t.threadsPerPackage);
        counts.threads = t.namedThreadsPerPackage;
        return counts;
    }
    counts.threads = t.namedThreadsPerPackage;
    const uint32_t perCore = t.namedThreadsPerCore;
    if (perCore != 0 && counts.threads % perCore == 0) counts.cores = counts.threads / perCore;
    return counts;
}

Topology topologyOf(std::span<CpuidSnapshot> processors, CatalogVendor vendor, uint32_t reported) {
    Topology t;
    t.visited = uint32_t(processors.size());
    t.reported = reported;
    if (processors.empty()) return t;

    struct Seen {
        uint64_t package;
        uint64_t core;
        uint32_t apicId;
        bool typed;
        CoreTypeCount type;
    };
    std::vector<Seen> seen;
    // (level, type, sharing width, instance) -> threads; instance = APIC ID
    // >> sharing width. The width is part of the key: on a hybrid part the
    // core types' caches of one level share among different numbers.
    using InstanceKey = std::tuple<uint32_t, uint32_t, uint32_t, uint64_t>;
    std::map<InstanceKey, uint32_t> cacheThreads;
    std::map<InstanceKey, CacheKey> cacheShape;
    std::map<InstanceKey, InstanceCores> cacheCores;

    // What every processor shares, from the first one read in full.
    CpuidSnapshot& wide = firstComplete(processors);
    for (size_t i = 0; i < processors.size(); ++i) {
        CpuidSnapshot& cpu = processors[i];
        TopologySource source = TopologySource::none;
        const Placement p = placementOf(cpu, wide, vendor, source);
        if (i == 0) {
            t.source = source;
            t.namedThreadsPerPackage = p.namedThreadsPerPackage;
            t.namedThreadsPerCore = p.namedThreadsPerCore;
        }
        // An own package is numbered by its visit (above any 32-bit APIC ID).
        const uint64_t package = p.own ? (uint64_t{1} << 32) + i : uint64_t{p.apicId} >> p.packageShift;
        const uint64_t core = p.own ? (uint64_t{1} << 32) + i : uint64_t{p.apicId} >> p.smtShift;
        if (!p.own) t.apicIds.push_back(p.apicId);
        Seen s{package, core, p.apicId, false, {}};
        s.typed = coreTypeOf(cpu, wide, vendor, s.type);
        seen.push_back(s);
        t.processors.push_back(ProcessorPlace{.apicKnown = !p.own, .apicId = p.apicId, .typed = s.typed,
                                              .coreType = s.type.type, .nativeType = s.type.nativeType});

        // The cache leaf: 0x8000001D on AMD with topology extensions, else leaf 4.
        // A processor whose reading left the caches out has those of the
        // processor read in full (its cores are all alike).
        uint32_t cacheLeaf = 0;
        if (isAmdLike(vendor)) {
            if (hasTopologyExtensions(wide) && cpu.maxExtendedLeaf() >= 0x8000001Du) cacheLeaf = 0x8000001Du;
        } else if (cpu.maxStandardLeaf() >= 4) {
            cacheLeaf = 4;
        }
        CpuidSnapshot& described = cacheLeaf != 0 && !cpu.holds(cacheLeaf, 0) ? wide : cpu;
        for (uint32_t sub = 0; cacheLeaf != 0 && sub < 16; ++sub) {
            const CpuidResult r = described.cpuid(cacheLeaf, sub);
            const uint32_t type = r.eax & 0x1F;
            if (type == 0) break;
            if (type > 3) continue;
            const uint32_t level = (r.eax >> 5) & 7;
            const uint32_t sharing = ((r.eax >> 14) & 0xFFF) + 1;
            const uint32_t ways = ((r.ebx >> 22) & 0x3FF) + 1;
            const uint32_t line = (r.ebx & 0xFFF) + 1;
            const uint32_t width = widthFor(sharing);
            const uint64_t instance = p.own ? (uint64_t{1} << 32) + i : uint64_t{p.apicId} >> width;
            const InstanceKey key{level, type, width, instance};
            ++cacheThreads[key];
            InstanceCores& cores = cacheCores[key];
            if (!s.typed || (cores.seen && cores.type != s.type.type)) cores.typed = false;
            cores.seen = true;
            cores.type = s.type.type;
            // Sharing no wider than the thread field: the threads of one core.
            if (!p.own && width > p.smtShift) cores.withinCore = false;
            // Fully associative caches report one set and their ways.
            cacheShape[key] = CacheKey{level, type == 1 ? 0u : type == 2 ? 1u : 2u,
                                       deterministicCacheKb(r.ebx, r.ecx), ways, line, (r.eax >> 9) & 1};
        }
    }

    std::vector<uint64_t> packages;
    for (const Seen& s : seen) {
        if (std::find(packages.begin(), packages.end(), s.package) == packages.end()) packages.push_back(s.package);
    }
    t.packages = uint32_t(packages.size());
    for (size_t k = 0; k < packages.size(); ++k) {
        std::set<uint64_t> cores;
        uint32_t threads = 0;
        for (const Seen& s : seen) {
            if (s.package != packages[k]) continue;
            cores.insert(s.core);
            ++threads;
        }
        if (k == 0) {
            t.coresPerPackage = uint32_t(cores.size());
            t.threadsPerPackage = threads;
        } else if (cores.size() != t.coresPerPackage || threads != t.threadsPerPackage) {
            t.packagesAlike = false;
        }
    }

    // The leaves give the widths of the APIC ID fields, which can exceed what
    // the package holds (a Pentium Gold G5400, 2 cores and 4 threads, names 8
    // at leaf 0Bh's core level). A machine is read whole, and a dump that
    // lists more than one logical processor lists them all: those are counted
    // as read. Only a dump of one processor leaves the counts to the leaves.
    t.complete = reported != 0 ? t.visited >= reported
                               : t.visited > 1 || t.namedThreadsPerPackage == 0 ||
                                     t.threadsPerPackage >= t.namedThreadsPerPackage;

    // Core types, counted in the first package.
    t.hybrid = std::any_of(seen.begin(), seen.end(), [](const Seen& s) { return s.typed; });
    if (t.hybrid) {
        for (CoreType type : {CoreType::performance, CoreType::efficient, CoreType::other}) {
            struct Members {
                std::set<uint64_t> cores;
                std::vector<uint32_t> apicIds;
            };
            std::map<uint32_t, Members> byNative;
            for (const Seen& s : seen) {
                if (!s.typed || s.type.type != type || s.package != packages[0]) continue;
                Members& members = byNative[s.type.nativeType];
                members.cores.insert(s.core);
                members.apicIds.push_back(s.apicId);
            }
            for (auto& [native, members] : byNative) {
                CoreTypeCount count;
                count.type = type;
                count.nativeType = native;
                count.cores = uint32_t(members.cores.size());
                count.threads = uint32_t(members.apicIds.size());
                count.apicIds = std::move(members.apicIds);
                t.coreTypes.push_back(std::move(count));
            }
        }
    }

    // A dump of a hybrid part that lists only its performance cores' threads:
    // the package's count of leaf 0Bh or 1Fh less the threads listed are the
    // unseen efficient cores, one thread each.
    const bool oneTypeListed = t.hybrid && t.coreTypes.size() == 1 &&
                               t.coreTypes[0].type == CoreType::performance &&
                               std::all_of(seen.begin(), seen.end(), [](const Seen& s) { return s.typed; });
    if (reported == 0 && t.visited > 1 && t.packages == 1 && oneTypeListed && t.namedThreadsPerPackage > t.threadsPerPackage) {
        const uint32_t unseen = t.namedThreadsPerPackage - t.threadsPerPackage;
        CoreTypeCount efficient;
        efficient.type = CoreType::efficient;
        efficient.nativeType = 0x20;
        efficient.cores = unseen;
        efficient.threads = unseen;
        t.coreTypes.push_back(std::move(efficient));
        t.complete = false;
        t.countsInferred = true;
    }

    // Grouped by shape and, on a hybrid part, by the core type that uses
    // the instances: known where every processor was visited, or where an
    // instance serves one core (its core's type). 0 for none.
    std::map<std::pair<CacheKey, uint32_t>, CacheGroup> groups;
    for (const auto& [key, threads] : cacheThreads) {
        const CacheKey& shape = cacheShape[key];
        const InstanceCores& cores = cacheCores[key];
        const bool typed = cores.typed && (t.complete || cores.withinCore);
        CacheGroup& g = groups[{shape, typed ? 1 + uint32_t(cores.type) : 0}];
        if (g.instances == 0) {
            g.typed = typed;
            g.coreType = cores.type;
            g.level = shape.level;
            g.kind = kindOf(std::get<1>(key));
            g.sizeKb = shape.sizeKb;
            g.ways = shape.ways;
            g.lineBytes = shape.line;
            g.fullyAssociative = shape.fully != 0;
            g.fewestThreads = threads;
        }
        ++g.instances;
        g.fewestThreads = std::min(g.fewestThreads, threads);
        g.mostThreads = std::max(g.mostThreads, threads);
    }
    for (const auto& [shape, group] : groups) t.caches.push_back(group);
    return t;
}

}  // namespace quarnex::catalog
