// Windows: reading this machine leaves the calling thread's affinity mask as
// it was, and reads the processors the process mask allows whatever the
// thread's own mask is.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "quarnexid.h"

namespace {

struct HandleFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Handle = std::unique_ptr<qxid_identification, HandleFree>;

std::string systemJson() {
    Handle id(qxid_create());
    EXPECT_EQ(qxid_load_system(id.get(), 0), QXID_OK) << qxid_message(id.get());
    std::string json(qxid_json(id.get(), nullptr, 0), '\0');
    qxid_json(id.get(), json.data(), json.size() + 1);
    return json;
}

TEST(QuarnexidSystemWindows, TheCallersAffinityStaysAsItWas) {
    DWORD_PTR process = 0, system = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &process, &system));
    // Setting a mask answers the one before: the thread's mask, read so.
    const DWORD_PTR before = SetThreadAffinityMask(GetCurrentThread(), process);
    ASSERT_NE(before, DWORD_PTR(0));
    ASSERT_EQ(SetThreadAffinityMask(GetCurrentThread(), before), process);
    const std::string whole = systemJson();
    EXPECT_EQ(SetThreadAffinityMask(GetCurrentThread(), before), before);

    const DWORD_PTR lowest = process & (~process + 1);
    ASSERT_NE(SetThreadAffinityMask(GetCurrentThread(), lowest), DWORD_PTR(0));
    const std::string restricted = systemJson();
    EXPECT_EQ(SetThreadAffinityMask(GetCurrentThread(), before), lowest);
    EXPECT_EQ(restricted, whole);
}

}  // namespace
