// Linux: reading this machine leaves the calling thread where it was, its
// affinity mask unchanged, and reads every processor whatever that mask is.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "quarnexid.h"

namespace {

struct HandleFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Handle = std::unique_ptr<qxid_identification, HandleFree>;

// The calling thread's mask, as big as the machine needs.
struct Mask {
    static constexpr size_t kProcessors = 4096;
    Mask() : set(CPU_ALLOC(kProcessors)), size(CPU_ALLOC_SIZE(kProcessors)) { CPU_ZERO_S(size, set); }
    ~Mask() { CPU_FREE(set); }
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;
    bool operator==(const Mask& other) const { return CPU_EQUAL_S(size, set, other.set); }
    cpu_set_t* set;
    size_t size;
};

void currentMask(Mask& mask) { ASSERT_EQ(sched_getaffinity(0, mask.size, mask.set), 0); }

std::string jsonOf(const qxid_identification* id) {
    std::string json(qxid_json(id, nullptr, 0), '\0');
    qxid_json(id, json.data(), json.size() + 1);
    return json;
}

std::string systemJson() {
    Handle id(qxid_create());
    EXPECT_EQ(qxid_load_system(id.get(), 0), QXID_OK) << qxid_message(id.get());
    return jsonOf(id.get());
}

TEST(QuarnexidSystemLinux, TheCallersAffinityStaysAsItWas) {
    Mask before;
    currentMask(before);
    const std::string whole = systemJson();
    Mask after;
    currentMask(after);
    EXPECT_TRUE(before == after);

    // Restricted to one processor, the caller stays there, and the library
    // still reads what it read before.
    int only = -1;
    for (size_t cpu = 0; cpu < Mask::kProcessors && only < 0; ++cpu) {
        if (CPU_ISSET_S(cpu, before.size, before.set)) only = int(cpu);
    }
    ASSERT_GE(only, 0);
    Mask restricted;
    CPU_SET_S(size_t(only), restricted.size, restricted.set);
    ASSERT_EQ(sched_setaffinity(0, restricted.size, restricted.set), 0);
    const std::string underRestriction = systemJson();
    Mask stillRestricted;
    currentMask(stillRestricted);
    const int where = sched_getcpu();
    ASSERT_EQ(sched_setaffinity(0, before.size, before.set), 0);
    EXPECT_TRUE(stillRestricted == restricted);
    EXPECT_EQ(where, only);
    EXPECT_EQ(underRestriction, whole);
}

// A file that opens but whose bytes cannot be read (/proc/self/mem at
// address 0).
TEST(QuarnexidSourcesLinux, AFileWhoseBytesCannotBeRead) {
    Handle id(qxid_create());
    EXPECT_EQ(qxid_load_file(id.get(), "/proc/self/mem", 0), QXID_ERROR_CANNOT_OPEN);
    EXPECT_STREQ(qxid_message(id.get()), "/proc/self/mem: cannot read the file");
    EXPECT_EQ(qxid_loaded(id.get()), 0);
}

// A file that may not be read at all (root reads every file).
TEST(QuarnexidSourcesLinux, AFileThatMayNotBeRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = (std::filesystem::temp_directory_path() / "quarnexid_test_unreadable.txt").string();
    std::ofstream(path) << "quarnex-machine 1\n";
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    Handle denied(qxid_create());
    EXPECT_EQ(qxid_load_file(denied.get(), path.c_str(), 0), QXID_ERROR_CANNOT_OPEN);
    EXPECT_EQ(std::string(qxid_message(denied.get())), path + ": cannot open the file: Permission denied");
    EXPECT_EQ(qxid_loaded(denied.get()), 0);
    std::remove(path.c_str());
}

// Every online processor the thread may run on is read, however many.
TEST(QuarnexidSystemLinux, ReadsEveryProcessorTheProcessMayUse) {
    Mask mask;
    currentMask(mask);
    Handle id(qxid_create());
    ASSERT_EQ(qxid_load_system(id.get(), 0), QXID_OK);
    EXPECT_GE(qxid_processor_count(id.get()), size_t(CPU_COUNT_S(mask.size, mask.set)));
    EXPECT_EQ(qxid_reported_processors(id.get()), unsigned(sysconf(_SC_NPROCESSORS_ONLN)));
}

}  // namespace
