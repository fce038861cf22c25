// The machine's topology from the topology leaves, read on every logical
// processor: packages, cores and threads, the core type of each logical
// processor of a hybrid part, and the cache instances with the threads that
// share each.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "catalog/cpuid_snapshot.h"
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

enum class TopologySource : uint8_t {
    none,       // nothing was read
    leaf1F,     // V2 extended topology (Intel)
    leafB,      // extended topology
    amdLeaf80000008,  // 0x80000008 ECX alone: no topology extensions
    amdLeaves,  // 0x80000008 ECX and 0x8000001E
    leaf1,      // the initial APIC ID with the ID width of leaf 1 EBX[23:16]: no leaf 4 read
    leaf1And4,  // the initial APIC ID with the ID widths of leaf 1 EBX[23:16] and leaf 4 EAX[31:26]
    singleThreaded,  // leaf 1 EDX bit 28 clear: one logical processor per package
};

const char* topologySourceText(TopologySource source);

enum class CoreType : uint8_t { performance, efficient, other };

const char* coreTypeText(CoreType type);

struct CoreTypeCount {
    CoreType type = CoreType::other;
    uint32_t nativeType = 0;  // leaf 0x1A EAX[31:24] (Intel) or 0x80000026 EBX[31:28] (AMD)
    uint32_t cores = 0;       // in the first package
    uint32_t threads = 0;
    std::vector<uint32_t> apicIds;  // of its logical processors in the first package, in visiting order
};

struct CacheGroup {
    uint32_t level = 0;
    char kind = 'U';  // 'D' data, 'I' instruction, 'U' unified
    uint32_t sizeKb = 0;
    uint32_t ways = 0;  // 0 where the leaf gives no count
    bool fullyAssociative = false;  // EAX bit 9 of its cache leaf
    uint32_t lineBytes = 0;  // 0 where the leaf does not give it
    // On the visited processors; 0 where the leaf names no sharing (the
    // older cache leaves).
    uint32_t instances = 0;
    uint32_t fewestThreads = 0;  // logical processors sharing one instance
    uint32_t mostThreads = 0;
    // On a hybrid part, the core type whose cores alone use every instance:
    // where every processor was visited, or the cache serves one core.
    bool typed = false;
    CoreType coreType = CoreType::other;
};

// One visited logical processor, in visiting order.
struct ProcessorPlace {
    bool apicKnown = false;  // false: a package by itself that does not say its APIC ID
    uint32_t apicId = 0;
    bool typed = false;  // the core type of a hybrid part's processor, where it says
    CoreType coreType = CoreType::other;
    uint32_t nativeType = 0;
};

struct Topology {
    TopologySource source = TopologySource::none;
    uint32_t visited = 0;   // logical processors read
    uint32_t reported = 0;  // what the system reports, 0 when unknown
    // Every logical processor was visited: as many as the system reports or,
    // where it does not say (a machine file of one processor's leaves), as
    // many in the first package as the topology leaves name.
    bool complete = false;
    // Counted from the APIC identifiers of the visited processors; per
    // package those of the first package (`packagesAlike` says whether every
    // package has the same).
    uint32_t packages = 0;
    uint32_t coresPerPackage = 0;
    uint32_t threadsPerPackage = 0;
    bool packagesAlike = true;
    // A hybrid part's dump that lists its performance cores alone: the
    // efficient cores' entry of coreTypes (and statedCounts) holds the cores
    // it did not list, inferred from the leaves' count of the package's
    // threads, one thread each; the counts above are of what was read.
    bool countsInferred = false;
    // What the topology leaves name per package (the configuration the
    // processor shipped with); 0 when the leaves name none.
    uint32_t namedThreadsPerPackage = 0;
    uint32_t namedThreadsPerCore = 0;
    // In visiting order; none where a package holds one logical processor
    // and the processor does not say its APIC identifier.
    std::vector<uint32_t> apicIds;
    std::vector<ProcessorPlace> processors;
    bool hybrid = false;
    std::vector<CoreTypeCount> coreTypes;  // hybrid parts only: performance first
    std::vector<CacheGroup> caches;        // by level, then data, instruction, unified
};

// The counts the identification states: those of the walk when it was
// complete or inferred (countsInferred); else, per package, what the topology leaves name (cores only
// where they name the threads per core too) and the packages unknown. 0 for
// what is unknown.
struct StatedCounts {
    uint32_t packages = 0;
    uint32_t cores = 0;    // per package
    uint32_t threads = 0;  // per package
};
StatedCounts statedCounts(const Topology& t);

// `processors` are the snapshots of every visited logical processor;
// `reported` the number of logical processors the system reports (0 when
// unknown).
Topology topologyOf(std::span<CpuidSnapshot> processors, CatalogVendor vendor, uint32_t reported);

}  // namespace quarnex::catalog
