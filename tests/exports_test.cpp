// The shared library exports QvFunc and QvFunc2 and nothing else, holds none
// of the processor catalog's code, and a host that loads it gets answers
// through them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The symbols `nm OPTIONS` lists for the library, with their type letters.
std::vector<std::pair<char, std::string>> symbols(const std::string& library, const std::string& options) {
    std::vector<std::pair<char, std::string>> found;
    const std::string command = "nm " + options + " '" + library + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return found;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        char address[64], type[8];
        int consumed = 0;
        if (std::sscanf(line, "%63s %7s %n", address, type, &consumed) == 2 && consumed > 0) {
            std::string name = line + consumed;
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
            found.emplace_back(type[0], name);
        }
    }
    pclose(pipe);
    return found;
}

std::set<std::string> exportedFunctions(const std::string& library) {
    std::set<std::string> names;
    for (const auto& [type, name] : symbols(library, "-D --defined-only")) {
        if (type == 'T' || type == 'W') names.insert(name);
    }
    return names;
}

TEST(SharedLibrary, ExportsExactlyTheTwoEntryPoints) {
    EXPECT_EQ(exportedFunctions(QUARNEX_SHARED_LIB), (std::set<std::string>{"QvFunc", "QvFunc2"}));
}

// The processor catalog and the command's identification stand beside the
// library: none of their code is in it, so no query can reach them.
TEST(SharedLibrary, HoldsNoCatalogCode) {
    int ownSymbols = 0;
    for (const auto& [type, name] : symbols(QUARNEX_SHARED_LIB, "-C --defined-only")) {
        if (name.find("quarnex::") != std::string::npos) ++ownSymbols;
        EXPECT_EQ(name.find("quarnex::catalog::"), std::string::npos) << name;
        EXPECT_EQ(name.find("quarnex::cli::"), std::string::npos) << name;
    }
    // The symbol table is there to read: the library's own functions are in it.
    EXPECT_GT(ownSymbols, 0);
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
