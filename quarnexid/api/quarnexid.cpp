// The C interface of include/quarnexid.h: a handle holding one machine's
// identification, loaded once from this machine, a machine file or a buffer,
// read through accessors. Nothing here is global: each handle holds all it
// answers, and every text it hands out lives in it.
#include "quarnexid.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/feature_flags.h"
#include "catalog/microarchitecture_level.h"
#include "catalog/processor_identification.h"
#include "core/table_text.h"
#include "quarnexid/api/machine_snapshots.h"
#include "quarnexid/api/snapshot_load.h"
#include "quarnexid/platform/this_machine.h"
#include "sim/machine_reader.h"

using namespace quarnex;

struct qxid_identification {
    bool loaded = false;
    std::string message;
    catalog::ProcessorIdentification id;
    std::string json;
};

namespace {

// The status texts, by status value, held in the table: the texts handed
// out live as long as the library.
constexpr TableText<24> kStatusTexts[] = {
    "ok", "invalid argument", "already loaded", "cannot open", "not a machine", "too large", "truncated",
    "cannot read this machine", "out of memory",
};

int statusOf(sim::ReadFailure failure) {
    switch (failure) {
    case sim::ReadFailure::cannotOpen: return QXID_ERROR_CANNOT_OPEN;
    case sim::ReadFailure::tooLarge: return QXID_ERROR_TOO_LARGE;
    case sim::ReadFailure::truncated: return QXID_ERROR_TRUNCATED;
    case sim::ReadFailure::none:
    case sim::ReadFailure::notAMachine: break;
    }
    return QXID_ERROR_NOT_A_MACHINE;
}

// A text an accessor returns: nullptr for what is not known.
const char* known(const char* text) { return text && *text ? text : nullptr; }
const char* known(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

// The loaded identification, or nullptr for a NULL or empty handle.
const catalog::ProcessorIdentification* loadedOf(const qxid_identification* handle) {
    return handle && handle->loaded ? &handle->id : nullptr;
}

const catalog::Topology* topologyOf(const qxid_identification* handle) {
    const catalog::ProcessorIdentification* id = loadedOf(handle);
    return id ? &id->topology : nullptr;
}

// Where a load may begin: a handle, flags 0, nothing loaded yet.
int checkLoad(qxid_identification* handle, unsigned flags) {
    if (!handle) return QXID_ERROR_INVALID_ARGUMENT;
    if (handle->loaded) {
        handle->message = "the handle holds a machine already";
        return QXID_ERROR_ALREADY_LOADED;
    }
    if (flags != 0) {
        handle->message = "flags must be 0";
        return QXID_ERROR_INVALID_ARGUMENT;
    }
    return QXID_OK;
}

// Ends a load: on success the identification of the snapshots, else an
// empty handle with the message.
int finishLoad(qxid_identification* handle, int status, std::string message,
               std::vector<catalog::CpuidSnapshot>* snapshots, uint32_t reported) {
    if (status == QXID_OK) {
        handle->id = catalog::identifyProcessors(*snapshots, reported);
        // The lookup's view of the brand string, into the string that moved.
        handle->id.input.brand = handle->id.brand;
        handle->json = catalog::identificationJson(handle->id);
        handle->loaded = true;
        handle->message.clear();
        return QXID_OK;
    }
    handle->id = catalog::ProcessorIdentification{};
    handle->json.clear();
    handle->loaded = false;
    handle->message = std::move(message);
    return status;
}

// A machine file's machine as a load: `reported` is what the file says the
// system reports, else 0.
int loadMachine(qxid_identification* handle, const sim::Machine& machine) {
    std::vector<catalog::CpuidSnapshot> snapshots = idlib::machineSnapshots(machine);
    if (snapshots.empty()) return finishLoad(handle, QXID_ERROR_NOT_A_MACHINE, "no logical processor", nullptr, 0);
    return finishLoad(handle, QXID_OK, "", &snapshots, machine.processors.value_or(0));
}

// Runs a load, turning an exhausted memory into its status.
template <typename Load>
int guarded(qxid_identification* handle, Load load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        try {
            return finishLoad(handle, QXID_ERROR_NO_MEMORY, "out of memory", nullptr, 0);
        } catch (...) {
            handle->loaded = false;
            return QXID_ERROR_NO_MEMORY;
        }
    } catch (...) {
        // Nothing else is thrown by the readers; should it be, the handle
        // stays empty rather than an exception crossing the C interface.
        try {
            return finishLoad(handle, QXID_ERROR_SYSTEM, "unexpected failure", nullptr, 0);
        } catch (...) {
            handle->loaded = false;
            return QXID_ERROR_SYSTEM;
        }
    }
}

}  // namespace

extern "C" {

unsigned QXID_CALL qxid_api_version(void) { return QXID_API_VERSION; }

const char* QXID_CALL qxid_status_text(int status) {
    if (status < 0 || size_t(status) >= std::size(kStatusTexts)) return "unknown status";
    return kStatusTexts[status].get();
}

qxid_identification* QXID_CALL qxid_create(void) { return new (std::nothrow) qxid_identification(); }

void QXID_CALL qxid_destroy(qxid_identification* id) { delete id; }

int QXID_CALL qxid_load_system(qxid_identification* handle, unsigned flags) {
    if (const int status = checkLoad(handle, flags); status != QXID_OK) return status;
    return guarded(handle, [&] {
        idlib::ThisMachine machine;
        std::string error;
        if (!idlib::readThisMachine(machine, error)) return finishLoad(handle, QXID_ERROR_SYSTEM, error, nullptr, 0);
        return finishLoad(handle, QXID_OK, "", &machine.snapshots, machine.reported);
    });
}

}  // extern "C"

int quarnex::idlib::loadSystemSnapshots(qxid_identification* handle, std::vector<catalog::CpuidSnapshot>& snapshots,
                                        uint32_t reported) {
    if (const int status = checkLoad(handle, 0); status != QXID_OK) return status;
    return guarded(handle, [&] {
        if (snapshots.empty()) return finishLoad(handle, QXID_ERROR_SYSTEM, "this machine: no processor read", nullptr, 0);
        return finishLoad(handle, QXID_OK, "", &snapshots, reported);
    });
}

extern "C" {

int QXID_CALL qxid_load_file(qxid_identification* handle, const char* path, unsigned flags) {
    if (const int status = checkLoad(handle, flags); status != QXID_OK) return status;
    if (!path) {
        handle->message = "no path";
        return QXID_ERROR_INVALID_ARGUMENT;
    }
    return guarded(handle, [&] {
        sim::Machine machine;
        std::string error;
        sim::ReadFailure failure = sim::ReadFailure::none;
        if (!sim::readMachineFile(path, machine, error, failure)) {
            return finishLoad(handle, statusOf(failure), error, nullptr, 0);
        }
        return loadMachine(handle, machine);
    });
}

int QXID_CALL qxid_load_buffer(qxid_identification* handle, const void* data, size_t size, const char* name,
                               unsigned flags) {
    if (const int status = checkLoad(handle, flags); status != QXID_OK) return status;
    if (!data) {
        handle->message = "no buffer";
        return QXID_ERROR_INVALID_ARGUMENT;
    }
    return guarded(handle, [&] {
        const std::string_view shown = name ? name : "<buffer>";
        if (size > sim::kMaxMachineFileBytes) {
            return finishLoad(handle, QXID_ERROR_TOO_LARGE,
                              std::string(shown) + ": larger than " +
                                  std::to_string(sim::kMaxMachineFileBytes >> 20) + " MiB, not a machine file",
                              nullptr, 0);
        }
        sim::Machine machine;
        std::string error;
        sim::ReadFailure failure = sim::ReadFailure::none;
        const std::string_view text(static_cast<const char*>(data), size);
        if (!sim::readMachineText(shown, text, machine, error, failure)) {
            return finishLoad(handle, statusOf(failure), error, nullptr, 0);
        }
        return loadMachine(handle, machine);
    });
}

int QXID_CALL qxid_loaded(const qxid_identification* id) { return id && id->loaded ? 1 : 0; }

const char* QXID_CALL qxid_message(const qxid_identification* id) {
    if (!id) return "no handle";
    return id->message.c_str();
}

// ---- The processor ----------------------------------------------------------

const char* QXID_CALL qxid_vendor(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->vendorString) : nullptr;
}

const char* QXID_CALL qxid_brand(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->brand) : nullptr;
}

unsigned QXID_CALL qxid_family(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id && id->signatureKnown ? id->input.family : 0;
}

unsigned QXID_CALL qxid_model(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id && id->signatureKnown ? id->input.model : 0;
}

unsigned QXID_CALL qxid_stepping(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id && id->signatureKnown ? id->input.stepping : 0;
}

const char* QXID_CALL qxid_microarchitecture(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->microarchitecture) : nullptr;
}

const char* QXID_CALL qxid_code_name(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id && id->row ? known(id->row->codeName.get()) : nullptr;
}

const char* QXID_CALL qxid_process(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id && id->row ? known(id->row->technology.get()) : nullptr;
}

const char* QXID_CALL qxid_unknown_text(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->unknownText) : nullptr;
}

const char* QXID_CALL qxid_march(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->march) : nullptr;
}

int QXID_CALL qxid_x86_64_level(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? id->x86_64Level : 0;
}

size_t QXID_CALL qxid_missing_level_flags(const qxid_identification* handle, int level, const char** names,
                                          size_t capacity) {
    const auto* id = loadedOf(handle);
    if (!id || level < 1 || level > 4) return 0;
    const std::vector<const char*> missing = catalog::missingLevelFlags(id->flags, id->input.vendor, level);
    for (size_t i = 0; names && i < missing.size() && i < capacity; ++i) names[i] = missing[i];
    return missing.size();
}

// ---- Feature flags ------------------------------------------------------------

size_t QXID_CALL qxid_flag_count(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? id->flags.size() : 0;
}

const char* QXID_CALL qxid_flag(const qxid_identification* handle, size_t index) {
    const auto* id = loadedOf(handle);
    return id && index < id->flags.size() ? id->flags[index] : nullptr;
}

int QXID_CALL qxid_flag_is_own(const qxid_identification* handle, size_t index) {
    const auto* id = loadedOf(handle);
    return id && index < id->ownFlags.size() && id->ownFlags[index] ? 1 : 0;
}

int QXID_CALL qxid_has_flag(const qxid_identification* handle, const char* name) {
    const auto* id = loadedOf(handle);
    return id && name && catalog::hasFlag(id->flags, name) ? 1 : 0;
}

// ---- Topology -----------------------------------------------------------------

unsigned QXID_CALL qxid_packages(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? catalog::statedCounts(*t).packages : 0;
}

unsigned QXID_CALL qxid_cores_per_package(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? catalog::statedCounts(*t).cores : 0;
}

unsigned QXID_CALL qxid_threads_per_package(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? catalog::statedCounts(*t).threads : 0;
}

int QXID_CALL qxid_counts_complete(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t && t->complete ? 1 : 0;
}

int QXID_CALL qxid_counts_inferred(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t && t->countsInferred ? 1 : 0;
}

int QXID_CALL qxid_packages_alike(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t && t->packagesAlike ? 1 : 0;
}

unsigned QXID_CALL qxid_named_threads_per_package(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? t->namedThreadsPerPackage : 0;
}

unsigned QXID_CALL qxid_reported_processors(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? t->reported : 0;
}

const char* QXID_CALL qxid_topology_source(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? known(catalog::topologySourceText(t->source)) : nullptr;
}

size_t QXID_CALL qxid_core_type_count(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? t->coreTypes.size() : 0;
}

namespace {

const catalog::CoreTypeCount* coreTypeAt(const qxid_identification* handle, size_t index) {
    const auto* t = topologyOf(handle);
    return t && index < t->coreTypes.size() ? &t->coreTypes[index] : nullptr;
}

}  // namespace

const char* QXID_CALL qxid_core_type_name(const qxid_identification* handle, size_t index) {
    const auto* type = coreTypeAt(handle, index);
    return type ? catalog::coreTypeText(type->type) : nullptr;
}

const char* QXID_CALL qxid_core_type_microarchitecture(const qxid_identification* handle, size_t index) {
    const auto* id = loadedOf(handle);
    return id && index < id->coreTypeMicroarchitectures.size() ? known(id->coreTypeMicroarchitectures[index])
                                                                : nullptr;
}

// Counted on the processors read (all of them where qxid_counts_complete).
unsigned QXID_CALL qxid_core_type_cores(const qxid_identification* handle, size_t index) {
    const auto* type = coreTypeAt(handle, index);
    return type ? type->cores : 0;
}

unsigned QXID_CALL qxid_core_type_threads(const qxid_identification* handle, size_t index) {
    const auto* type = coreTypeAt(handle, index);
    return type ? type->threads : 0;
}

unsigned QXID_CALL qxid_core_type_native(const qxid_identification* handle, size_t index) {
    const auto* type = coreTypeAt(handle, index);
    return type ? type->nativeType : 0;
}

size_t QXID_CALL qxid_processor_count(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? t->processors.size() : 0;
}

int QXID_CALL qxid_processor_apic_id(const qxid_identification* handle, size_t index, uint32_t* apic_id) {
    const auto* t = topologyOf(handle);
    if (!t || index >= t->processors.size() || !t->processors[index].apicKnown) return 0;
    if (apic_id) *apic_id = t->processors[index].apicId;
    return 1;
}

const char* QXID_CALL qxid_processor_core_type(const qxid_identification* handle, size_t index) {
    const auto* t = topologyOf(handle);
    if (!t || index >= t->processors.size() || !t->processors[index].typed) return nullptr;
    return catalog::coreTypeText(t->processors[index].coreType);
}

// ---- Caches -------------------------------------------------------------------

namespace {

const catalog::CacheGroup* cacheAt(const qxid_identification* handle, size_t index) {
    const auto* t = topologyOf(handle);
    return t && index < t->caches.size() ? &t->caches[index] : nullptr;
}

}  // namespace

size_t QXID_CALL qxid_cache_count(const qxid_identification* handle) {
    const auto* t = topologyOf(handle);
    return t ? t->caches.size() : 0;
}

unsigned QXID_CALL qxid_cache_level(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->level : 0;
}

const char* QXID_CALL qxid_cache_kind(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? catalog::cacheKindText(g->kind) : nullptr;
}

unsigned QXID_CALL qxid_cache_size_kb(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->sizeKb : 0;
}

unsigned QXID_CALL qxid_cache_ways(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    if (!g) return 0;
    return g->fullyAssociative ? QXID_FULLY_ASSOCIATIVE : g->ways;
}

unsigned QXID_CALL qxid_cache_line_bytes(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->lineBytes : 0;
}

// Counted on the processors read, as the core types are.
unsigned QXID_CALL qxid_cache_threads_sharing(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->mostThreads : 0;
}

unsigned QXID_CALL qxid_cache_fewest_threads_sharing(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->fewestThreads : 0;
}

unsigned QXID_CALL qxid_cache_instances(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g ? g->instances : 0;
}

const char* QXID_CALL qxid_cache_core_type(const qxid_identification* handle, size_t index) {
    const auto* g = cacheAt(handle, index);
    return g && g->typed ? catalog::coreTypeText(g->coreType) : nullptr;
}

// ---- The platform -------------------------------------------------------------

unsigned QXID_CALL qxid_physical_address_bits(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? id->physicalAddressBits : 0;
}

unsigned QXID_CALL qxid_linear_address_bits(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? id->linearAddressBits : 0;
}

const char* QXID_CALL qxid_hypervisor(const qxid_identification* handle) {
    const auto* id = loadedOf(handle);
    return id ? known(id->hypervisor) : nullptr;
}

// ---- Everything as JSON -------------------------------------------------------

size_t QXID_CALL qxid_json(const qxid_identification* handle, char* buffer, size_t size) {
    // An empty handle has no identification: "null", as the JSON says
    // what is not known.
    const std::string_view text = handle && handle->loaded ? std::string_view(handle->json) : "null";
    if (buffer && size > 0) {
        const size_t copied = text.size() < size ? text.size() : size - 1;
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return text.size();
}

}  // extern "C"
