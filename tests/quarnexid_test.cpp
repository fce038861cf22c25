// The C interface of quarnexid (quarnexid.h): each source and each failure
// with its status and message, the answers for fixtures of every vendor and
// era, and handles used from several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quarnexid.h"
#include "test_names.h"

namespace {

struct HandleFree {
    void operator()(qxid_identification* id) const { qxid_destroy(id); }
};
using Handle = std::unique_ptr<qxid_identification, HandleFree>;

Handle created() {
    Handle id(qxid_create());
    EXPECT_NE(id, nullptr);
    return id;
}

std::string dump(const std::string& name) { return std::string(QUARNEX_DUMPS_DIR) + "/" + name; }

std::string jsonOf(const qxid_identification* id) {
    std::string json(qxid_json(id, nullptr, 0), '\0');
    qxid_json(id, json.data(), json.size() + 1);
    return json;
}

std::string text(const char* value) { return value ? value : "(null)"; }

// A file of the test's own, removed at the end.
class ScratchFile {
public:
    ScratchFile(const std::string& name, const std::string& contents)
        : path_((std::filesystem::temp_directory_path() / ("quarnexid_test_" + name)).string()) {
        std::ofstream(path_, std::ios::binary) << contents;
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// ---- Sources and failures -------------------------------------------------------

// What a failed load leaves: an empty handle that answers as for unknown
// values, with its message.
void expectEmpty(const qxid_identification* id) {
    EXPECT_EQ(qxid_loaded(id), 0);
    EXPECT_EQ(qxid_vendor(id), nullptr);
    EXPECT_EQ(qxid_microarchitecture(id), nullptr);
    EXPECT_EQ(qxid_family(id), 0u);
    EXPECT_EQ(qxid_flag_count(id), 0u);
    EXPECT_EQ(qxid_processor_count(id), 0u);
    EXPECT_EQ(qxid_cache_count(id), 0u);
    EXPECT_EQ(jsonOf(id), "null");
}

struct FailureCase {
    const char* label;
    std::string contents;  // written to a file, and loaded as a buffer too
    int status;
    const char* message;  // a part of the message
};

TEST(QuarnexidSources, EachFailureHasItsStatusAndTheReadersMessage) {
    const FailureCase cases[] = {
        {"not_a_machine", "hello\n", QXID_ERROR_NOT_A_MACHINE, "not a machine file"},
        {"bad_record", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID 00000001: 000306A9-0000000Z-0-0\n",
         QXID_ERROR_NOT_A_MACHINE, ":2: CPUID record not understood"},
        // Cut inside a record, the file's last line or not.
        {"cut_last", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID 00000001: 000306A9-0",
         QXID_ERROR_TRUNCATED, ":2: CPUID record cut short"},
        {"cut_inside", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPUID 00000001: 000306A9-0\n",
         QXID_ERROR_TRUNCATED, ":2: CPUID record cut short"},
        {"cut_keyword", "CPUID 00000000: 0000000D-756E6547-6C65746E-49656E69\nCPU", QXID_ERROR_TRUNCATED,
         ":2: the file ends inside a record"},
        {"native_version", "quarnex-machine 9\n", QXID_ERROR_NOT_A_MACHINE, "unsupported format"},
        {"empty", "", QXID_ERROR_NOT_A_MACHINE, "not a machine file"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        const ScratchFile file(c.label, c.contents);
        Handle fromFile = created();
        EXPECT_EQ(qxid_load_file(fromFile.get(), file.path().c_str(), 0), c.status);
        EXPECT_NE(std::string(qxid_message(fromFile.get())).find(c.message), std::string::npos)
            << qxid_message(fromFile.get());
        EXPECT_EQ(std::string(qxid_message(fromFile.get())).rfind(file.path(), 0), 0u) << qxid_message(fromFile.get());
        expectEmpty(fromFile.get());

        Handle fromBuffer = created();
        EXPECT_EQ(qxid_load_buffer(fromBuffer.get(), c.contents.data(), c.contents.size(), "buffer", 0), c.status);
        EXPECT_NE(std::string(qxid_message(fromBuffer.get())).find(c.message), std::string::npos)
            << qxid_message(fromBuffer.get());
        expectEmpty(fromBuffer.get());
    }
}

TEST(QuarnexidSources, AFileThatCannotBeOpened) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string missing = folder + "/quarnexid_test_no_such_file.txt";
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {missing, "cannot open the file"},
        {folder, "a folder, not a file"},
    };
    for (const auto& c : cases) {
        Handle id = created();
        EXPECT_EQ(qxid_load_file(id.get(), c.path.c_str(), 0), QXID_ERROR_CANNOT_OPEN) << c.path;
        EXPECT_EQ(std::string(qxid_message(id.get())).rfind(c.path + ": " + c.message, 0), 0u) << qxid_message(id.get());
        expectEmpty(id.get());
    }
}

TEST(QuarnexidSources, LargerThanTheReadersTake) {
    // A sparse file: its size is refused before anything is read.
    const ScratchFile file("too_large", "");
    std::filesystem::resize_file(file.path(), (size_t(16) << 20) + 1);
    Handle fromFile = created();
    EXPECT_EQ(qxid_load_file(fromFile.get(), file.path().c_str(), 0), QXID_ERROR_TOO_LARGE);
    EXPECT_NE(std::string(qxid_message(fromFile.get())).find("larger than 16 MiB"), std::string::npos);
    expectEmpty(fromFile.get());

    const std::string big((size_t(16) << 20) + 1, '\n');
    Handle fromBuffer = created();
    EXPECT_EQ(qxid_load_buffer(fromBuffer.get(), big.data(), big.size(), "big", 0), QXID_ERROR_TOO_LARGE);
    EXPECT_EQ(std::string(qxid_message(fromBuffer.get())), "big: larger than 16 MiB, not a machine file");
    expectEmpty(fromBuffer.get());
}

TEST(QuarnexidSources, ArgumentsAndFlags) {
    const std::string path = dump("modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt");
    const char text[] = "quarnex-machine 1\ncpuid 0 00000001 756E6547 6C65746E 49656E69\n";
    // No handle.
    EXPECT_EQ(qxid_load_system(nullptr, 0), QXID_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(qxid_load_file(nullptr, path.c_str(), 0), QXID_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ(qxid_load_buffer(nullptr, text, sizeof text - 1, nullptr, 0), QXID_ERROR_INVALID_ARGUMENT);
    EXPECT_STREQ(qxid_message(nullptr), "no handle");
    EXPECT_EQ(qxid_loaded(nullptr), 0);
    EXPECT_EQ(qxid_vendor(nullptr), nullptr);
    EXPECT_EQ(qxid_json(nullptr, nullptr, 0), 4u);  // "null"
    qxid_destroy(nullptr);
    // No path or buffer; flags not 0.
    const struct {
        const char* label;
        int (*load)(qxid_identification*, const std::string&, const char*);
    } cases[] = {
        {"no path", [](qxid_identification* id, const std::string&, const char*) { return qxid_load_file(id, nullptr, 0); }},
        {"no buffer",
         [](qxid_identification* id, const std::string&, const char*) { return qxid_load_buffer(id, nullptr, 4, "x", 0); }},
        {"system flags", [](qxid_identification* id, const std::string&, const char*) { return qxid_load_system(id, 1); }},
        {"file flags",
         [](qxid_identification* id, const std::string& p, const char*) { return qxid_load_file(id, p.c_str(), 2); }},
        {"buffer flags",
         [](qxid_identification* id, const std::string&, const char* t) {
             return qxid_load_buffer(id, t, std::strlen(t), nullptr, 0x80000000u);
         }},
    };
    for (const auto& c : cases) {
        Handle id = created();
        EXPECT_EQ(c.load(id.get(), path, text), QXID_ERROR_INVALID_ARGUMENT) << c.label;
        EXPECT_STRNE(qxid_message(id.get()), "") << c.label;
        expectEmpty(id.get());
        // Still empty, so it loads.
        EXPECT_EQ(qxid_load_file(id.get(), path.c_str(), 0), QXID_OK) << c.label;
    }
}

TEST(QuarnexidSources, OneLoadPerHandle) {
    Handle id = created();
    EXPECT_STREQ(qxid_message(id.get()), "");
    ASSERT_EQ(qxid_load_file(id.get(), dump("modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt").c_str(), 0), QXID_OK);
    EXPECT_STREQ(qxid_message(id.get()), "");
    const std::string before = jsonOf(id.get());
    for (int status : {qxid_load_file(id.get(), dump("GenuineIntel00006D8_PM_Dothan_CPUID.txt").c_str(), 0),
                       qxid_load_system(id.get(), 0),
                       qxid_load_buffer(id.get(), "x", 1, nullptr, 0)}) {
        EXPECT_EQ(status, QXID_ERROR_ALREADY_LOADED);
    }
    // The machine it holds stays.
    EXPECT_EQ(qxid_loaded(id.get()), 1);
    EXPECT_STREQ(qxid_microarchitecture(id.get()), "Zen 2");
    EXPECT_EQ(jsonOf(id.get()), before);
    // A handle whose load failed loads again.
    Handle failed = created();
    EXPECT_EQ(qxid_load_buffer(failed.get(), "x", 1, nullptr, 0), QXID_ERROR_NOT_A_MACHINE);
    EXPECT_EQ(qxid_load_file(failed.get(), dump("modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt").c_str(), 0),
              QXID_OK);
    EXPECT_STREQ(qxid_message(failed.get()), "");
    EXPECT_EQ(jsonOf(failed.get()), before);
}

TEST(QuarnexidSources, ABufferIsReadAsTheFileIs) {
    for (const char* name : {"modern/libcpuid/intel-core-ultra-7-155h.test", "GenuineIntel0000543_P55C_CPUID.txt",
                             "modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt"}) {
        std::ifstream in(dump(name), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Handle fromFile = created();
        Handle fromBuffer = created();
        ASSERT_EQ(qxid_load_file(fromFile.get(), dump(name).c_str(), 0), QXID_OK) << name;
        // Not zero-terminated: only `size` bytes are read.
        std::vector<char> unterminated(bytes.begin(), bytes.end());
        unterminated.push_back('Z');
        ASSERT_EQ(qxid_load_buffer(fromBuffer.get(), unterminated.data(), bytes.size(), name, 0), QXID_OK) << name;
        EXPECT_EQ(jsonOf(fromBuffer.get()), jsonOf(fromFile.get())) << name;
    }
}

TEST(QuarnexidSources, StatusTextsAndVersion) {
    EXPECT_EQ(qxid_api_version(), QXID_API_VERSION);
    EXPECT_EQ(qxid_api_version() >> 16, 1u);
    const struct {
        int status;
        const char* text;
    } cases[] = {
        {QXID_OK, "ok"},
        {QXID_ERROR_INVALID_ARGUMENT, "invalid argument"},
        {QXID_ERROR_ALREADY_LOADED, "already loaded"},
        {QXID_ERROR_CANNOT_OPEN, "cannot open"},
        {QXID_ERROR_NOT_A_MACHINE, "not a machine"},
        {QXID_ERROR_TOO_LARGE, "too large"},
        {QXID_ERROR_TRUNCATED, "truncated"},
        {QXID_ERROR_SYSTEM, "cannot read this machine"},
        {QXID_ERROR_NO_MEMORY, "out of memory"},
        {9, "unknown status"},
        {-1, "unknown status"},
    };
    for (const auto& c : cases) EXPECT_STREQ(qxid_status_text(c.status), c.text) << c.status;
}

// The JSON is written as snprintf writes: cut to the buffer, always
// terminated, the whole length returned.
TEST(QuarnexidJson, WrittenAsSnprintfWrites) {
    Handle id = created();
    ASSERT_EQ(qxid_load_file(id.get(), dump("GenuineIntel00006D8_PM_Dothan_CPUID.txt").c_str(), 0), QXID_OK);
    const std::string whole = jsonOf(id.get());
    ASSERT_EQ(whole.rfind("{\"format\":2,\"vendor\":\"GenuineIntel\",", 0), 0u) << whole;
    for (size_t size : {size_t(1), size_t(2), size_t(10), whole.size(), whole.size() + 1, whole.size() + 10}) {
        std::vector<char> buffer(size + 1, '#');
        EXPECT_EQ(qxid_json(id.get(), buffer.data(), size), whole.size());
        const size_t kept = size <= whole.size() ? size - 1 : whole.size();
        EXPECT_EQ(std::string(buffer.data()), whole.substr(0, kept)) << size;
        EXPECT_EQ(buffer[size], '#') << size;  // nothing past `size`
    }
    EXPECT_EQ(qxid_json(id.get(), nullptr, 0), whole.size());
}

// Every dump and machine file of the tests, the hostile ones among them,
// loads, and its identification is whole: a processor per logical processor
// of the file, the JSON object with its format first.
TEST(QuarnexidSources, EveryFixtureLoads) {
    size_t files = 0;
    for (const char* folder : {QUARNEX_DUMPS_DIR, QUARNEX_MACHINES_DIR}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            const std::string path = entry.path().string();
            Handle id = created();
            ASSERT_EQ(qxid_load_file(id.get(), path.c_str(), 0), QXID_OK) << path << ": " << qxid_message(id.get());
            EXPECT_GE(qxid_processor_count(id.get()), 1u) << path;
            const std::string json = jsonOf(id.get());
            EXPECT_EQ(json.rfind("{\"format\":2,", 0), 0u) << path;
            EXPECT_EQ(json.back(), '}') << path;
            if (qxid_counts_complete(id.get()) && qxid_packages_alike(id.get())) {
                EXPECT_EQ(qxid_packages(id.get()) * qxid_threads_per_package(id.get()), qxid_processor_count(id.get()))
                    << path;
            }
        }
    }
    EXPECT_GT(files, 50u);
}

// ---- What it answers -------------------------------------------------------------

struct CoreTypeAnswer {
    const char* name;
    const char* microarchitecture;
    unsigned native;
    unsigned cores;
    unsigned threads;
};

struct CacheAnswer {
    unsigned level;
    const char* kind;
    unsigned sizeKb;
    unsigned ways;
    unsigned instances;  // 0: not counted (the leaf names no sharing)
    unsigned threadsSharing;
    const char* coreType = nullptr;  // on a hybrid part, where one core type alone uses it
    unsigned lineBytes = 64;
};

struct FixtureAnswers {
    const char* file = nullptr;
    const char* vendor = nullptr;
    unsigned family = 0, model = 0, stepping = 0;
    const char* brand = nullptr;
    const char* microarchitecture = nullptr;
    const char* codeName = nullptr;
    const char* process = nullptr;
    const char* march = nullptr;
    int level = 0;
    unsigned packages = 0, cores = 0, threads = 0;
    size_t processors = 0;
    unsigned physicalBits = 0, linearBits = 0;
    std::vector<CoreTypeAnswer> coreTypes = {};
    std::vector<CacheAnswer> caches = {};
    std::vector<const char*> flags = {};     // set, /proc/cpuinfo's names
    std::vector<const char*> ownFlags = {};  // set, marked as Quarnex's own
    std::vector<const char*> absent = {};    // not set
};

void PrintTo(const FixtureAnswers& row, std::ostream* os) { quarnex::testing::printFixtureFile(row, os); }

class QuarnexidAnswers : public ::testing::TestWithParam<FixtureAnswers> {};

TEST_P(QuarnexidAnswers, AsTheFixtureSays) {
    const FixtureAnswers& e = GetParam();
    Handle handle = created();
    qxid_identification* id = handle.get();
    ASSERT_EQ(qxid_load_file(id, dump(e.file).c_str(), 0), QXID_OK) << qxid_message(id);
    EXPECT_EQ(qxid_loaded(id), 1);
    EXPECT_EQ(text(qxid_vendor(id)), text(e.vendor));
    EXPECT_EQ(qxid_family(id), e.family);
    EXPECT_EQ(qxid_model(id), e.model);
    EXPECT_EQ(qxid_stepping(id), e.stepping);
    EXPECT_EQ(text(qxid_brand(id)), text(e.brand));
    EXPECT_EQ(text(qxid_microarchitecture(id)), text(e.microarchitecture));
    EXPECT_EQ(text(qxid_code_name(id)), text(e.codeName));
    EXPECT_EQ(text(qxid_process(id)), text(e.process));
    EXPECT_EQ(qxid_unknown_text(id), nullptr);
    EXPECT_EQ(text(qxid_march(id)), text(e.march));
    EXPECT_EQ(qxid_x86_64_level(id), e.level);
    EXPECT_EQ(qxid_packages(id), e.packages);
    EXPECT_EQ(qxid_cores_per_package(id), e.cores);
    EXPECT_EQ(qxid_threads_per_package(id), e.threads);
    EXPECT_EQ(qxid_counts_complete(id), 1);
    EXPECT_EQ(qxid_packages_alike(id), 1);
    EXPECT_EQ(qxid_processor_count(id), e.processors);
    EXPECT_EQ(qxid_physical_address_bits(id), e.physicalBits);
    EXPECT_EQ(qxid_linear_address_bits(id), e.linearBits);
    EXPECT_EQ(qxid_hypervisor(id), nullptr);

    ASSERT_EQ(qxid_core_type_count(id), e.coreTypes.size());
    for (size_t i = 0; i < e.coreTypes.size(); ++i) {
        EXPECT_EQ(text(qxid_core_type_name(id, i)), e.coreTypes[i].name) << i;
        EXPECT_EQ(text(qxid_core_type_microarchitecture(id, i)), e.coreTypes[i].microarchitecture) << i;
        EXPECT_EQ(qxid_core_type_native(id, i), e.coreTypes[i].native) << i;
        EXPECT_EQ(qxid_core_type_cores(id, i), e.coreTypes[i].cores) << i;
        EXPECT_EQ(qxid_core_type_threads(id, i), e.coreTypes[i].threads) << i;
    }
    // Each logical processor of a hybrid part has its core type; the counts
    // of each type add up.
    size_t typed = 0;
    for (size_t p = 0; p < qxid_processor_count(id); ++p) {
        if (qxid_processor_core_type(id, p)) ++typed;
    }
    EXPECT_EQ(typed, e.coreTypes.empty() ? 0 : e.processors);
    EXPECT_EQ(qxid_core_type_name(id, e.coreTypes.size()), nullptr);

    ASSERT_EQ(qxid_cache_count(id), e.caches.size());
    for (size_t i = 0; i < e.caches.size(); ++i) {
        EXPECT_EQ(qxid_cache_level(id, i), e.caches[i].level) << i;
        EXPECT_EQ(text(qxid_cache_kind(id, i)), e.caches[i].kind) << i;
        EXPECT_EQ(qxid_cache_size_kb(id, i), e.caches[i].sizeKb) << i;
        EXPECT_EQ(qxid_cache_ways(id, i), e.caches[i].ways) << i;
        EXPECT_EQ(qxid_cache_instances(id, i), e.caches[i].instances) << i;
        EXPECT_EQ(qxid_cache_threads_sharing(id, i), e.caches[i].threadsSharing) << i;
        EXPECT_EQ(qxid_cache_line_bytes(id, i), e.caches[i].lineBytes) << i;
        EXPECT_EQ(text(qxid_cache_core_type(id, i)), text(e.caches[i].coreType)) << i;
    }

    std::vector<std::string> flags;
    for (size_t i = 0; i < qxid_flag_count(id); ++i) flags.push_back(qxid_flag(id, i));
    const auto indexOf = [&](const char* name) {
        return size_t(std::find(flags.begin(), flags.end(), name) - flags.begin());
    };
    for (const char* flag : e.flags) {
        EXPECT_EQ(qxid_has_flag(id, flag), 1) << flag;
        ASSERT_LT(indexOf(flag), flags.size()) << flag;
        EXPECT_EQ(qxid_flag_is_own(id, indexOf(flag)), 0) << flag;
    }
    for (const char* flag : e.ownFlags) {
        EXPECT_EQ(qxid_has_flag(id, flag), 1) << flag;
        ASSERT_LT(indexOf(flag), flags.size()) << flag;
        EXPECT_EQ(qxid_flag_is_own(id, indexOf(flag)), 1) << flag;
    }
    for (const char* flag : e.absent) EXPECT_EQ(qxid_has_flag(id, flag), 0) << flag;
    EXPECT_EQ(qxid_flag(id, flags.size()), nullptr);
    EXPECT_EQ(qxid_has_flag(id, nullptr), 0);
}

// Values as the fixtures' CPUID gives them: the signatures of the dumps'
// leaf 1, the caches of leaf 4 or 8000001Dh (else of leaf 2 on Intel, of
// 80000005h and 80000006h elsewhere, their instances not counted), the
// address sizes of 80000008h.
const FixtureAnswers kFixtures[] = {
    {.file = "GenuineIntel0000543_P55C_CPUID.txt", .vendor = "GenuineIntel", .family = 5, .model = 4, .stepping = 3,
     .brand = nullptr, .microarchitecture = "P5", .codeName = "P55C", .process = "0.35 micron",
     .march = "pentium-mmx", .level = 0, .packages = 2, .cores = 1, .threads = 1, .processors = 2,
     .flags = {"fpu", "mmx", "tsc"}, .absent = {"cmov", "sse", "lm"}},
    {.file = "GenuineIntel00006D8_PM_Dothan_CPUID.txt", .vendor = "GenuineIntel", .family = 6, .model = 13,
     .stepping = 8, .brand = "Intel(R) Pentium(R) M processor 1.60GHz", .microarchitecture = "Pentium M",
     .codeName = "Dothan", .process = "90 nm", .march = "pentium-m", .level = 0, .packages = 1, .cores = 1,
     .threads = 1, .processors = 1, .physicalBits = 32, .linearBits = 32,
     // Leaf 2's descriptors 2Ch, 30h and 7Dh.
     .caches = {{1, "data", 32, 8, 0, 0}, {1, "instruction", 32, 8, 0, 0}, {2, "unified", 2048, 8, 0, 0}},
     .flags = {"sse2", "est", "tm2"},
     .absent = {"pni", "lm", "ht"}},
    {.file = "modern/AuthenticAMD0870F10_K17_Matisse_CPUID.txt", .vendor = "AuthenticAMD", .family = 0x17,
     .model = 0x71, .stepping = 0, .brand = "AMD Ryzen 9 PRO 3900 12-Core Processor", .microarchitecture = "Zen 2",
     .codeName = "Matisse", .process = "TSMC N7", .march = "znver2", .level = 3, .packages = 1, .cores = 12,
     .threads = 24, .processors = 24, .physicalBits = 48, .linearBits = 48,
     .caches = {{1, "data", 32, 8, 12, 2}, {1, "instruction", 32, 8, 12, 2}, {2, "unified", 512, 8, 12, 2},
                {3, "unified", 16384, 16, 4, 6}},
     .flags = {"avx2", "sha_ni", "clzero", "topoext"}, .ownFlags = {"osxsave", "amd_ibpb", "amd_ssbd"},
     .absent = {"avx512f", "amd_psfd"}},
    {.file = "modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", .vendor = "AuthenticAMD", .family = 0x1A,
     .model = 0x44, .stepping = 0, .brand = "AMD Ryzen 9 9950X 16-Core Processor", .microarchitecture = "Zen 5",
     .codeName = "Granite Ridge", .process = "TSMC N4P", .march = "znver5", .level = 4, .packages = 1,
     .cores = 16, .threads = 32, .processors = 32, .physicalBits = 48, .linearBits = 48,
     .caches = {{1, "data", 48, 12, 16, 2}, {1, "instruction", 32, 8, 16, 2}, {2, "unified", 1024, 16, 16, 2},
                {3, "unified", 32768, 16, 2, 16}},
     .flags = {"avx512f", "avx512_vp2intersect", "avx_vnni", "movdir64b"},
     .ownFlags = {"amd_psfd", "lfence_rdtsc", "no_smm_ctl_msr", "gp_on_user_cpuid", "autoibrs"},
     .absent = {"amx_tile", "hybrid_cpu"}},
    {.file = "modern/libcpuid/12th-gen-intel-core-i9-12900k.test", .vendor = "GenuineIntel", .family = 6,
     .model = 0x97, .stepping = 2, .brand = "12th Gen Intel(R) Core(TM) i9-12900K",
     .microarchitecture = "Golden Cove / Gracemont", .codeName = "Alder Lake-S", .process = "Intel 7 (10 nm)",
     .march = "alderlake", .level = 3, .packages = 1, .cores = 16, .threads = 24, .processors = 24,
     .physicalBits = 46, .linearBits = 48,
     .coreTypes = {{"performance", "Golden Cove", 0x40, 8, 16}, {"efficient", "Gracemont", 0x20, 8, 8}},
     // Gracemont's L2 serves a cluster of four E-cores; the L3 both types.
     .caches = {{1, "data", 32, 8, 8, 1, "efficient"}, {1, "data", 48, 12, 8, 2, "performance"},
                {1, "instruction", 32, 8, 8, 2, "performance"}, {1, "instruction", 64, 8, 8, 1, "efficient"},
                {2, "unified", 1280, 10, 8, 2, "performance"}, {2, "unified", 2048, 16, 2, 4, "efficient"},
                {3, "unified", 30720, 12, 1, 24}},
     .flags = {"avx_vnni", "serialize", "waitpkg"}, .ownFlags = {"hybrid_cpu", "osxsave"},
     .absent = {"avx512f"}},
    {.file = "modern/libcpuid/intel-core-ultra-7-155h.test", .vendor = "GenuineIntel", .family = 6, .model = 0xAA,
     .stepping = 4, .brand = "Intel(R) Core(TM) Ultra 7 155H", .microarchitecture = "Redwood Cove / Crestmont",
     .codeName = "Meteor Lake-H", .process = "Intel 4 (7 nm)", .march = "meteorlake", .level = 3, .packages = 1,
     .cores = 16, .threads = 22, .processors = 22, .physicalBits = 46, .linearBits = 48,
     .coreTypes = {{"performance", "Redwood Cove", 0x40, 6, 12}, {"efficient", "Crestmont", 0x20, 10, 10}},
     // The P-cores' L2 and the E-core clusters' are alike in shape; the two
     // clusters (four E-cores, and the two low-power E-cores of the SoC tile,
     // which the L3 does not serve) are one group.
     .caches = {{1, "data", 32, 8, 10, 1, "efficient"}, {1, "data", 48, 12, 6, 2, "performance"},
                {1, "instruction", 64, 8, 10, 1, "efficient"}, {1, "instruction", 64, 16, 6, 2, "performance"},
                {2, "unified", 2048, 16, 6, 2, "performance"}, {2, "unified", 2048, 16, 3, 4, "efficient"},
                {3, "unified", 24576, 12, 1, 20}},
     .flags = {"avx_vnni", "movdiri"}, .ownFlags = {"hybrid_cpu", "arch_perfmon_ext"}, .absent = {"avx512f"}},
    {.file = "CentaurHauls00006A9_C5J_Esther_CPUID.txt", .vendor = "CentaurHauls", .family = 6, .model = 10,
     .stepping = 9, .brand = "VIA Esther processor 1500MHz", .microarchitecture = "C5J", .codeName = "Esther",
     .process = "90 nm", .march = "esther", .level = 0, .packages = 1, .cores = 1, .threads = 1, .processors = 1,
     // 80000005h and 80000006h: its L2's code Ah, 32 ways.
     .caches = {{1, "data", 64, 4, 0, 0}, {1, "instruction", 64, 4, 0, 0}, {2, "unified", 128, 32, 0, 0}},
     .flags = {"sse2", "pni"}, .absent = {"lm", "ssse3"}},
    {.file = "libcpuid/via-nano-processor-l2200.test", .vendor = "CentaurHauls", .family = 6, .model = 15,
     .stepping = 2, .brand = "VIA Nano processor L2200@1600MHz", .microarchitecture = "Isaiah",
     .codeName = "Isaiah", .process = "65 nm", .march = "nano", .level = 1, .packages = 1, .cores = 1,
     .threads = 1, .processors = 1, .physicalBits = 40, .linearBits = 48,
     // 80000005h and 80000006h, not leaf 2 (which copies the Pentium M's).
     .caches = {{1, "data", 64, 16, 0, 0}, {1, "instruction", 64, 16, 0, 0}, {2, "unified", 1024, 16, 0, 0}},
     .flags = {"lm", "ssse3", "cx16"},
     .absent = {"sse4_1", "popcnt"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, QuarnexidAnswers, ::testing::ValuesIn(kFixtures),
                         quarnex::testing::FixtureFileName());

// The 12900K's processors in the file's order: its P-cores first, each with
// its APIC ID.
TEST(QuarnexidAnswers, EachProcessorsApicIdAndCoreType) {
    Handle id = created();
    ASSERT_EQ(qxid_load_file(id.get(), dump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test").c_str(), 0), QXID_OK);
    ASSERT_EQ(qxid_processor_count(id.get()), 24u);
    uint32_t apic = 99;
    ASSERT_EQ(qxid_processor_apic_id(id.get(), 2, &apic), 1);
    EXPECT_EQ(apic, 8u);
    EXPECT_STREQ(qxid_processor_core_type(id.get(), 0), "performance");
    EXPECT_STREQ(qxid_processor_core_type(id.get(), 23), "efficient");
    EXPECT_EQ(qxid_processor_apic_id(id.get(), 24, &apic), 0);
    EXPECT_EQ(qxid_processor_core_type(id.get(), 24), nullptr);
    // A package by itself that does not say its APIC ID.
    Handle p55c = created();
    ASSERT_EQ(qxid_load_file(p55c.get(), dump("GenuineIntel0000543_P55C_CPUID.txt").c_str(), 0), QXID_OK);
    EXPECT_EQ(qxid_processor_apic_id(p55c.get(), 0, &apic), 0);
    EXPECT_EQ(qxid_processor_core_type(p55c.get(), 0), nullptr);
}

TEST(QuarnexidAnswers, TheFlagsALevelLacks) {
    Handle id = created();
    ASSERT_EQ(qxid_load_file(id.get(), dump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test").c_str(), 0), QXID_OK);
    EXPECT_EQ(qxid_missing_level_flags(id.get(), 3, nullptr, 0), 0u);
    const char* names[8] = {};
    const size_t missing = qxid_missing_level_flags(id.get(), 4, names, 1);
    ASSERT_GE(missing, 2u);
    EXPECT_STREQ(names[0], "avx512f");
    EXPECT_EQ(names[1], nullptr);  // past the capacity: untouched
    EXPECT_EQ(qxid_missing_level_flags(id.get(), 5, names, 8), 0u);
    EXPECT_EQ(qxid_missing_level_flags(id.get(), 0, names, 8), 0u);
}

// The names come from the catalog's, the flags' and the levels' tables: each
// text an accessor hands out still reads the same after other handles have
// identified other machines and gone, and after the handle's own JSON.
TEST(QuarnexidAnswers, TheTablesTextsLiveUntilTheHandleGoes) {
    Handle id = created();
    ASSERT_EQ(qxid_load_file(id.get(), dump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test").c_str(), 0), QXID_OK);
    std::vector<const char*> handedOut = {qxid_microarchitecture(id.get()), qxid_code_name(id.get()),
                                          qxid_process(id.get()), qxid_march(id.get()),
                                          qxid_status_text(QXID_ERROR_TRUNCATED)};
    for (size_t i = 0; i < qxid_core_type_count(id.get()); ++i) {
        handedOut.push_back(qxid_core_type_microarchitecture(id.get(), i));
    }
    for (size_t i = 0; i < qxid_flag_count(id.get()); ++i) handedOut.push_back(qxid_flag(id.get(), i));
    const char* missing[8] = {};
    const size_t missingCount = std::min<size_t>(qxid_missing_level_flags(id.get(), 4, missing, 8), 8);
    handedOut.insert(handedOut.end(), missing, missing + missingCount);
    ASSERT_GT(missingCount, 0u);
    std::vector<std::string> read;
    for (const char* t : handedOut) {
        ASSERT_NE(t, nullptr);
        read.emplace_back(t);
    }
    for (const char* other : {"modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt", "GenuineIntel00006D8_PM_Dothan_CPUID.txt"}) {
        Handle second = created();
        ASSERT_EQ(qxid_load_file(second.get(), dump(other).c_str(), 0), QXID_OK) << other;
        EXPECT_NE(jsonOf(second.get()), "null");
    }
    jsonOf(id.get());
    for (size_t i = 0; i < handedOut.size(); ++i) EXPECT_EQ(handedOut[i], read[i]) << i;
}

// A native machine file of one processor: leaf 0 of an Intel part and the
// lines given.
Handle fromText(const std::string& lines) {
    const std::string machine = "quarnex-machine 1\ncpuid 0 0000000D 756E6547 6C65746E 49656E69\n" + lines;
    Handle id = created();
    EXPECT_EQ(qxid_load_buffer(id.get(), machine.data(), machine.size(), "machine", 0), QXID_OK)
        << qxid_message(id.get());
    return id;
}

// A processor the catalog does not know: its names are unknown, the text
// says which it is.
// A hybrid part's dump that lists its P-cores alone: the E-cores it did not
// list come from the leaves, one thread each, and the counts say so.
TEST(QuarnexidAnswers, CountsInferredForTheUnlistedCoreType) {
    Handle id = created();
    const std::string file = std::string(QUARNEX_MACHINES_DIR) + "/core-i5-1350p-performance-cores-only.txt";
    ASSERT_EQ(qxid_load_file(id.get(), file.c_str(), 0), QXID_OK);
    EXPECT_EQ(qxid_counts_inferred(id.get()), 1);
    EXPECT_EQ(qxid_counts_complete(id.get()), 0);
    EXPECT_EQ(qxid_packages(id.get()), 1u);
    EXPECT_EQ(qxid_cores_per_package(id.get()), 12u);
    EXPECT_EQ(qxid_threads_per_package(id.get()), 16u);
    ASSERT_EQ(qxid_core_type_count(id.get()), 2u);
    EXPECT_EQ(qxid_core_type_cores(id.get(), 1), 8u);
    EXPECT_EQ(qxid_core_type_threads(id.get(), 1), 8u);
    Handle whole = created();
    ASSERT_EQ(qxid_load_file(whole.get(), dump("modern/libcpuid/12th-gen-intel-core-i9-12900k.test").c_str(), 0),
              QXID_OK);
    EXPECT_EQ(qxid_counts_inferred(whole.get()), 0);
    EXPECT_EQ(qxid_counts_inferred(nullptr), 0);
}

TEST(QuarnexidAnswers, AProcessorTheCatalogDoesNotKnow) {
    const Handle id = fromText("cpuid 1 000F06C1 00000800 00000000 00000000\n");
    EXPECT_EQ(qxid_microarchitecture(id.get()), nullptr);
    EXPECT_EQ(qxid_code_name(id.get()), nullptr);
    EXPECT_EQ(qxid_march(id.get()), nullptr);
    EXPECT_STREQ(qxid_unknown_text(id.get()), "unknown model 0xFC of family 6");
    EXPECT_EQ(qxid_family(id.get()), 6u);
    EXPECT_EQ(qxid_model(id.get()), 0xFCu);
    EXPECT_EQ(qxid_physical_address_bits(id.get()), 0u);
}

// Leaf 40000000h's vendor only where leaf 1 ECX bit 31 says a hypervisor
// runs: elsewhere the leaf is reserved, whatever it holds.
TEST(QuarnexidAnswers, TheHypervisorWhereLeaf1SaysOneRuns) {
    const struct {
        const char* leaf1;
        const char* hypervisor;
    } cases[] = {
        {"cpuid 1 000306A9 00000800 80000000 00000000\n", "KVMKVMKVM"},
        {"cpuid 1 000306A9 00000800 00000000 00000000\n", nullptr},
    };
    for (const auto& c : cases) {
        const Handle id = fromText(std::string(c.leaf1) + "cpuid 40000000 40000001 4B4D564B 564B4D56 0000004D\n");
        EXPECT_EQ(text(qxid_hypervisor(id.get())), text(c.hypervisor)) << c.leaf1;
        EXPECT_STREQ(qxid_microarchitecture(id.get()), "Ivy Bridge");
        EXPECT_STREQ(qxid_march(id.get()), "ivybridge");
    }
}

// ---- This machine, and several threads ------------------------------------------

TEST(QuarnexidSystem, ReadsThisMachine) {
    Handle id = created();
    ASSERT_EQ(qxid_load_system(id.get(), 0), QXID_OK) << qxid_message(id.get());
    EXPECT_NE(qxid_vendor(id.get()), nullptr);
    EXPECT_GE(qxid_processor_count(id.get()), 1u);
    EXPECT_LE(qxid_processor_count(id.get()), qxid_reported_processors(id.get()));
    EXPECT_GT(qxid_flag_count(id.get()), 0u);
    // Each processor read once: no APIC ID twice.
    std::vector<uint32_t> ids;
    for (size_t p = 0; p < qxid_processor_count(id.get()); ++p) {
        uint32_t apic = 0;
        if (qxid_processor_apic_id(id.get(), p, &apic)) ids.push_back(apic);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// Handles are independent: two threads identifying at once (this machine and
// a dump) get what each gets alone.
TEST(QuarnexidThreads, TwoThreadsIdentifyAtOnce) {
    const std::string file = dump("modern/libcpuid/intel-core-ultra-7-155h.test");
    const auto identify = [file](bool system) {
        Handle id(qxid_create());
        const int status = system ? qxid_load_system(id.get(), 0) : qxid_load_file(id.get(), file.c_str(), 0);
        return status == QXID_OK ? jsonOf(id.get()) : std::string("failed");
    };
    const std::string systemAlone = identify(true);
    const std::string dumpAlone = identify(false);
    ASSERT_NE(systemAlone, "failed");
    ASSERT_NE(dumpAlone, "failed");
    for (int round = 0; round < 4; ++round) {
        std::packaged_task<std::string()> systemTask([&] { return identify(true); });
        std::packaged_task<std::string()> dumpTask([&] { return identify(false); });
        std::future<std::string> system = systemTask.get_future();
        std::future<std::string> fromDump = dumpTask.get_future();
        std::thread first(std::move(systemTask));
        std::thread second(std::move(dumpTask));
        // Bounded: a load that hangs fails the test instead of the suite.
        const bool done = system.wait_for(std::chrono::minutes(2)) == std::future_status::ready &&
                          fromDump.wait_for(std::chrono::minutes(2)) == std::future_status::ready;
        if (!done) {
            first.detach();
            second.detach();
            FAIL() << "a load did not end";
        }
        first.join();
        second.join();
        EXPECT_EQ(system.get(), systemAlone);
        EXPECT_EQ(fromDump.get(), dumpAlone);
    }
}

// One loaded handle read from several threads at once.
TEST(QuarnexidThreads, OneHandleReadFromSeveralThreads) {
    Handle id = created();
    ASSERT_EQ(qxid_load_file(id.get(), dump("modern/AuthenticAMD0B40F40_K20_GraniteRidge_02_CPUID.txt").c_str(), 0),
              QXID_OK);
    const std::string expected = jsonOf(id.get());
    std::vector<std::future<bool>> readers;
    for (int i = 0; i < 4; ++i) {
        readers.push_back(std::async(std::launch::async, [&] {
            bool same = true;
            for (int k = 0; k < 20; ++k) {
                same = same && jsonOf(id.get()) == expected && qxid_has_flag(id.get(), "avx512f") == 1 &&
                       std::string(qxid_code_name(id.get())) == "Granite Ridge";
            }
            return same;
        }));
    }
    for (auto& reader : readers) {
        ASSERT_EQ(reader.wait_for(std::chrono::minutes(2)), std::future_status::ready);
        EXPECT_TRUE(reader.get());
    }
}

}  // namespace
