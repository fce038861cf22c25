// The shared library exports QvFunc and QvFunc2 and nothing else, holds none
// of the processor catalog's code, and a host that loads it gets answers
// through them; libquarnexid exports the functions of quarnexid.h and
// nothing else.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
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

// The exported functions, without their version ("qxid_create@@QUARNEXID_1.0").
std::set<std::string> exportedFunctions(const std::string& library) {
    std::set<std::string> names;
    for (const auto& [type, name] : symbols(library, "-D --defined-only")) {
        if (type == 'T' || type == 'W') names.insert(name.substr(0, name.find('@')));
    }
    return names;
}

// The functions a header declares: "QXID_CALL qxid_name(".
std::set<std::string> declaredFunctions(const std::string& header) {
    std::ifstream in(header);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::set<std::string> names;
    const std::regex declaration(R"(QXID_CALL\s+(qxid_[a-z0-9_]+)\s*\()");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration); it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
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

TEST(IdentificationLibrary, ExportsExactlyTheFunctionsOfItsHeader) {
    const std::set<std::string> declared = declaredFunctions(QUARNEXID_HEADER);
    ASSERT_GT(declared.size(), 40u);
    EXPECT_EQ(exportedFunctions(QUARNEXID_SHARED_LIB), declared);
}

TEST(IdentificationLibrary, AProgramLoadsItAndIdentifiesADump) {
    void* handle = dlopen(QUARNEXID_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    using Create = void* (*)();
    using Load = int (*)(void*, const char*, unsigned);
    using Text = const char* (*)(const void*);
    using Destroy = void (*)(void*);
    auto create = reinterpret_cast<Create>(dlsym(handle, "qxid_create"));
    auto load = reinterpret_cast<Load>(dlsym(handle, "qxid_load_file"));
    auto micro = reinterpret_cast<Text>(dlsym(handle, "qxid_microarchitecture"));
    auto destroy = reinterpret_cast<Destroy>(dlsym(handle, "qxid_destroy"));
    ASSERT_TRUE(create && load && micro && destroy);
    void* id = create();
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(load(id, QUARNEX_DUMPS_DIR "/modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt", 0), 0);
    EXPECT_STREQ(micro(id), "Zen 2");
    destroy(id);
    dlclose(handle);
}

}  // namespace
