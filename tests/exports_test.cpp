// The shared library exports QvFunc and QvFunc2 and nothing else, and a host
// that loads it gets answers through them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> exportedFunctions(const std::string& library) {
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + library + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        char address[64], type[8], name[400];
        if (std::sscanf(line, "%63s %7s %399s", address, type, name) == 3 && (type[0] == 'T' || type[0] == 'W')) {
            names.insert(name);
        }
    }
    pclose(pipe);
    return names;
}

TEST(SharedLibrary, ExportsExactlyTheTwoEntryPoints) {
    EXPECT_EQ(exportedFunctions(QUARNEX_SHARED_LIB), (std::set<std::string>{"QvFunc", "QvFunc2"}));
}

TEST(SharedLibrary, AHostLoadsItAndAsks) {
    void* handle = dlopen(QUARNEX_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using QvFuncType = const char* (*)(int, int, const char*, char*);
    using QvFunc2Type = int (*)(int, int, const char*, char*);
    auto qvFunc = reinterpret_cast<QvFuncType>(dlsym(handle, "QvFunc"));
    auto qvFunc2 = reinterpret_cast<QvFunc2Type>(dlsym(handle, "QvFunc2"));
    ASSERT_NE(qvFunc, nullptr);
    ASSERT_NE(qvFunc2, nullptr);
    EXPECT_STREQ(qvFunc(33, 0, nullptr, nullptr), "B12.0817.01");
    EXPECT_STREQ(qvFunc(1, 0, nullptr, nullptr), "-1");  // before the first detection
    char out[256] = {};
    EXPECT_EQ(qvFunc2(0, 0, "0", out), 0);
    EXPECT_NE(std::string(out), "");
    EXPECT_STREQ(qvFunc(100, 0, nullptr, nullptr), "N/A");
    dlclose(handle);
}

}  // namespace
