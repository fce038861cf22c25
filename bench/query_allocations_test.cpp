// The library allocates nothing per query: every code from 1 to 36, asked
// after a detection, on this machine and on every fixture dump, makes no
// heap allocation (counted over the whole process while the call runs).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "bench/allocation_counter.h"
#include "quarnex.h"
#include "sim/machine_reader.h"
#include "sim/simulator.h"

namespace {

using quarnex::bench::heapAllocations;

struct Allocating {
    int code;
    uint64_t allocations;
};

// -1, 0, then 1 to 36 twice (the second pass after the cache texts are
// set): the codes whose call allocated.
std::vector<Allocating> allocatingQueries() {
    const std::string port = QvFunc(QV_FIRMWARE_PROBE, 0, "", nullptr);
    QvFunc(QV_DETECT, 0, port.c_str(), nullptr);
    std::vector<Allocating> found;
    for (int pass = 0; pass < 2; ++pass) {
        for (int code = 1; code <= 36; ++code) {
            const uint64_t before = heapAllocations();
            QvFunc(code, 0, port.c_str(), nullptr);
            const uint64_t made = heapAllocations() - before;
            if (made != 0) found.push_back({code, made});
        }
    }
    return found;
}

std::string describe(const std::vector<Allocating>& found) {
    std::string out;
    for (const Allocating& a : found) out += " code " + std::to_string(a.code) + ": " + std::to_string(a.allocations);
    return out;
}

TEST(QueryAllocations, TheCounterSeesAnAllocation) {
    const uint64_t before = heapAllocations();
    std::vector<int>* made = new std::vector<int>(100);
    EXPECT_GT(heapAllocations(), before);
    delete made;
}

TEST(QueryAllocations, NoneOnThisMachine) {
    quarnex::installSeam(nullptr);
    quarnex::resetModuleState();
    const std::vector<Allocating> found = allocatingQueries();
    quarnex::resetModuleState();
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST(QueryAllocations, NoneOnAnyFixtureDump) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEX_DUMPS_DIR)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        quarnex::sim::Machine machine;
        std::string error;
        ASSERT_TRUE(quarnex::sim::readMachineFile(path, machine, error)) << error;
        quarnex::sim::Simulator simulator(std::move(machine));
        std::vector<Allocating> found;
        {
            quarnex::sim::ScopedSimulator installed(simulator);
            quarnex::resetModuleState();
            found = allocatingQueries();
        }
        quarnex::resetModuleState();
        EXPECT_TRUE(found.empty()) << path << ":" << describe(found);
    }
}

}  // namespace
