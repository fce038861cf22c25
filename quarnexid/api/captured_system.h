// Loading this machine from readings the caller took itself, one on each
// logical processor it visited, for a caller that visits every processor
// anyway (the command, whose queries walk them): the identification then
// reads no processor a second time. The readings are the ones
// qxid_load_system takes on its own threads. Part of neither the C
// interface nor the shared library's exports: the command's one way in
// beside quarnexid.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/system.h"
#include "quarnexid.h"

namespace quarnex::idlib {

class SystemReadings {
public:
    SystemReadings();
    ~SystemReadings();
    SystemReadings(const SystemReadings&) = delete;
    SystemReadings& operator=(const SystemReadings&) = delete;

    // Room for `processors` readings, so that none is moved as they come.
    void expect(size_t processors);
    // CPUID on the logical processor the caller runs on.
    using Cpuid = std::function<CpuidResult(uint32_t leaf, uint32_t subleaf)>;
    // Reads, through `cpuid`, the logical processor the caller runs on as
    // processor `index`: the first one read with everything, the others for
    // their topology. A processor read already is not read again.
    void read(const Cpuid& cpuid, uint32_t index);
    bool holds(uint32_t index) const;
    size_t count() const;
    // Whether processor `index` was read with everything, and a leaf as it
    // was read there (zeros for one not read).
    bool complete(uint32_t index) const;
    CpuidResult leafOf(uint32_t index, uint32_t leaf, uint32_t subleaf);

    // Loads `handle` as qxid_load_system does, from the readings in
    // processor order and the logical processors the system reports online;
    // the readings are handed over (none is held after).
    // QXID_ERROR_SYSTEM where there is none.
    int load(qxid_identification* handle, uint32_t reported);

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace quarnex::idlib
