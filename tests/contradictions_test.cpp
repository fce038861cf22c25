// The rules that mark a library answer the command's identification
// contradicts, on identifications made up for each case: a mark where the
// two disagree, none where they agree or the identification does not know.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli/contradictions.h"
#include "quarnex.h"

namespace {

using quarnex::cli::Contradiction;
using quarnex::cli::IdentifiedCache;
using quarnex::cli::IdentifiedProcessor;
using quarnex::cli::SessionAnswers;

// One package of 12 cores and 24 threads, counted on every processor, with
// a Zen 2's caches and flags.
IdentifiedProcessor zen2() {
    IdentifiedProcessor id;
    id.vendor = "AuthenticAMD";
    id.brand = "AMD Ryzen 9 PRO 3900 12-Core Processor";
    id.known = true;
    id.codeName = "Matisse";
    id.technology = "TSMC N7";
    id.statedCores = 12;
    id.countsComplete = true;
    id.packages = 1;
    id.threadsPerPackage = 24;
    id.caches = {{.level = 1, .kind = 'D', .sizeKb = 32, .instances = 12},
                 {.level = 1, .kind = 'I', .sizeKb = 32, .instances = 12},
                 {.level = 2, .kind = 'U', .sizeKb = 512, .instances = 12},
                 {.level = 3, .kind = 'U', .sizeKb = 16384, .instances = 4}};
    id.flags = {"mmx", "sse", "sse2", "pni", "ssse3", "sse4_1", "sse4_2", "aes", "osxsave", "avx", "avx2",
                "mmxext", "lm", "svm", "sse4a"};
    return id;
}

// The answers a host gets for it where they agree with it.
SessionAnswers agreeing() {
    SessionAnswers a;
    const std::pair<int, const char*> answers[] = {
        {QV_DETECT, "24"},
        {QV_CORES, "12"},
        {QV_CODE_NAME, "Matisse"},
        {QV_TECHNOLOGY, "TSMC N7"},
        {QV_L1_DATA, "12x32 KBytes"},
        {QV_L1_INSTRUCTION, "12x32 KBytes"},
        {QV_L2, "12x512 KBytes"},
        {QV_L3, "65536 KBytes"},  // the four instances in all
        {QV_INSTRUCTION_SETS, "MMX(+),SSE(1/2/3/4.1/4.2/4A),SSSE3,X86-64,AMD-V,AES,AVX"},
        {QV_MODEL_NAME, "AMD Ryzen 9 PRO 3900"},
    };
    for (const auto& [code, text] : answers) a.byCode[size_t(code + 1)] = text;
    return a;
}

struct Case {
    const char* what;
    void (*change)(IdentifiedProcessor& id, SessionAnswers& answers);
    std::vector<std::pair<int, std::string>> marked;  // code, the identification's value
};

void set(SessionAnswers& a, int code, const char* text) { a.byCode[size_t(code + 1)] = text; }

const Case kCases[] = {
    {"everything agrees", [](IdentifiedProcessor&, SessionAnswers&) {}, {}},
    // Counts.
    {"the library's cores from an ID-width field",
     [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_CORES, "24"); }, {{QV_CORES, "12"}}},
    {"a thread count against the processors counted",
     [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_DETECT, "1"); }, {{QV_DETECT, "24"}}},
    {"threads not counted on every processor",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.countsComplete = false;
         set(a, QV_DETECT, "1");
     },
     {}},
    {"a count that is no number", [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_CORES, "N/A"); }, {}},
    {"no core count stated",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.statedCores = 0;
         set(a, QV_CORES, "24");
     },
     {}},
    // Code name and process.
    {"a code name from the library's own tables",
     [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_CODE_NAME, "Unknown CPU"); },
     {{QV_CODE_NAME, "Matisse"}}},
    {"an empty code name", [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_CODE_NAME, ""); },
     {{QV_CODE_NAME, "Matisse"}}},
    {"a processor the catalog does not know",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.known = false;
         id.codeName.clear();
         id.technology.clear();
         set(a, QV_CODE_NAME, "Unknown CPU");
         set(a, QV_TECHNOLOGY, "0 nm");
     },
     {}},
    {"a catalog row without a code name or process",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.codeName.clear();
         id.technology.clear();
         set(a, QV_CODE_NAME, "Pentium");
         set(a, QV_TECHNOLOGY, "0 nm");
     },
     {}},
    {"no node for a foundry's process", [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_TECHNOLOGY, "0 nm"); },
     {{QV_TECHNOLOGY, "TSMC N7"}}},
    {"the same node said with less",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.technology = "90 nm SOI";
         set(a, QV_TECHNOLOGY, "90 nm");
     },
     {}},
    {"another node",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.technology = "GlobalFoundries 28 nm";
         set(a, QV_TECHNOLOGY, "32 nm");
     },
     {{QV_TECHNOLOGY, "GlobalFoundries 28 nm"}}},
    // Caches.
    {"caches counted by twice the cores",
     [](IdentifiedProcessor&, SessionAnswers& a) {
         set(a, QV_L1_DATA, "24x32 KBytes");
         set(a, QV_L2, "24x512 KBytes");
     },
     {{QV_L1_DATA, "12 x 32 KB"}, {QV_L2, "12 x 512 KB"}}},
    {"a size of another instance",
     [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_L1_DATA, "12x48 KBytes"); }, {{QV_L1_DATA, "12 x 32 KB"}}},
    {"an L3 of one instance's size", [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_L3, "16384 KBytes"); },
     {}},
    {"the package's L3 where the processors read share one instance",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.caches[3] = {.level = 3, .kind = 'U', .sizeKb = 32768, .instances = 1};
         set(a, QV_L3, "393216 KBytes");
     },
     {{QV_L3, "1 x 32 MB"}}},
    {"instances not counted",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         for (IdentifiedCache& cache : id.caches) cache.instances = 0;
         set(a, QV_L1_DATA, "24x32 KBytes");
         set(a, QV_L3, "393216 KBytes");
     },
     {}},
    // A level of leaf 2 or 0x80000006 (no sharing named) beside the counted
    // levels of the deterministic leaf: only the counted ones are held
    // against an answer.
    {"a level not counted beside counted ones",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.caches[2].instances = 0;
         set(a, QV_L1_DATA, "24x32 KBytes");
         set(a, QV_L2, "24x512 KBytes");
     },
     {{QV_L1_DATA, "12 x 32 KB"}}},
    {"counts not complete",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.countsComplete = false;
         set(a, QV_L1_DATA, "24x32 KBytes");
     },
     {}},
    {"a cache the identification did not find",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.caches.pop_back();
         set(a, QV_L3, "393216 KBytes");
     },
     {}},
    {"a trace cache and an answer of none",
     [](IdentifiedProcessor&, SessionAnswers& a) {
         set(a, QV_L1_INSTRUCTION, "24x12 Kuops");
         set(a, QV_L3, "N/A");
     },
     {}},
    {"two packages: instances per package",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.packages = 2;
         for (IdentifiedCache& cache : id.caches) cache.instances *= 2;
         set(a, QV_DETECT, "48");
         set(a, QV_L2, "24x512 KBytes");
     },
     {{QV_L2, "12 x 512 KB"}}},
    {"two core types of other sizes",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.caches[0] = {.level = 1, .kind = 'D', .sizeKb = 48, .instances = 8};
         id.caches.insert(id.caches.begin() + 1, {.level = 1, .kind = 'D', .sizeKb = 32, .instances = 4});
         set(a, QV_L1_DATA, "12x48 KBytes");
     },
     {{QV_L1_DATA, "8 x 48 KB + 4 x 32 KB"}}},
    {"two core types of one size",
     [](IdentifiedProcessor& id, SessionAnswers&) {
         id.caches[0].instances = 8;
         id.caches.insert(id.caches.begin() + 1, {.level = 1, .kind = 'D', .sizeKb = 32, .instances = 4});
     },
     {}},
    // Instruction sets.
    {"an AMD list, which never names AVX, AES or SSE4.x",
     [](IdentifiedProcessor&, SessionAnswers& a) {
         set(a, QV_INSTRUCTION_SETS, "MMX(+),SSE(1/2/3/4A),SSSE3,X86-64,AMD-V");
     },
     {{QV_INSTRUCTION_SETS, "also SSE4.1, SSE4.2, AES, AVX"}}},
    {"AVX whose state the operating system has not enabled",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.flags = {"mmx", "sse", "sse2", "pni", "ssse3", "avx", "mmxext", "lm", "sse4a"};
         set(a, QV_INSTRUCTION_SETS, "MMX(+),SSE(1/2/3/4A),SSSE3,X86-64");
     },
     {}},
    {"an Athlon 64 without CMPXCHG16B",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.flags = {"mmx", "sse", "sse2", "pni", "mmxext", "3dnow", "3dnowext", "lm"};
         set(a, QV_INSTRUCTION_SETS, "MMX(+),3DNow!(+),SSE(1/2/3)");
     },
     {{QV_INSTRUCTION_SETS, "also x86-64"}}},
    {"the Intel list in full",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.vendor = "GenuineIntel";
         id.flags = {"mmx", "sse", "sse2", "pni", "ssse3", "sse4_1", "sse4_2", "vmx", "aes", "xsave", "osxsave",
                     "avx", "avx2", "avx512f", "lm"};
         set(a, QV_INSTRUCTION_SETS, "MMX,SSE(1,2,3,3S,4.1,4.2),EM64T,VT-x,AES,AVX");
     },
     {}},
    {"no list", [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_INSTRUCTION_SETS, "N/A"); }, {}},
    // Model name against the brand string.
    {"a production Ryzen named an engineering sample",
     [](IdentifiedProcessor&, SessionAnswers& a) { set(a, QV_MODEL_NAME, "AMD Engineering Sample"); },
     {{QV_MODEL_NAME, "AMD Ryzen 9 PRO 3900 12-Core Processor"}}},
    {"an engineering sample that says so",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand = "AMD Eng Sample: 100-000000054-04_32/20_N";
         set(a, QV_MODEL_NAME, "AMD Engineering Sample");
     },
     {}},
    {"a Pentium M named a Core 2 Duo",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand = "Intel(R) Pentium(R) M processor 1.60GHz";
         set(a, QV_MODEL_NAME, "Intel Core 2 Duo E4200");
     },
     {{QV_MODEL_NAME, "Intel(R) Pentium(R) M processor 1.60GHz"}}},
    {"a name more precise than the brand string",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand = "Intel(R) Core(TM)2 CPU         X6800  @ 2.93GHz";
         set(a, QV_MODEL_NAME, "Intel Core 2 Extreme X6800");
     },
     {}},
    {"a line said with less",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand = "Intel(R) Pentium(R) M processor 1.60GHz";
         set(a, QV_MODEL_NAME, "Intel Pentium");
     },
     {}},
    {"a name of no line in the table",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand = "AMD Athlon(tm) XP 3200+";
         set(a, QV_MODEL_NAME, "AMD K7");
     },
     {}},
    {"no brand string",
     [](IdentifiedProcessor& id, SessionAnswers& a) {
         id.brand.clear();
         set(a, QV_MODEL_NAME, "Intel Core 2 Duo E4200");
     },
     {}},
};

TEST(Contradictions, MarkedWhereTheIdentificationKnowsOtherwiseAndOnlyThere) {
    for (const Case& c : kCases) {
        IdentifiedProcessor id = zen2();
        SessionAnswers answers = agreeing();
        c.change(id, answers);
        std::vector<std::pair<int, std::string>> found;
        for (const Contradiction& m : quarnex::cli::findContradictions(id, answers)) {
            found.emplace_back(m.code, m.identified);
            EXPECT_EQ(m.answer, answers[m.code]) << c.what;
        }
        EXPECT_EQ(found, c.marked) << c.what;
    }
}

TEST(Contradictions, SayWhereTheValueComesFrom) {
    IdentifiedProcessor id = zen2();
    SessionAnswers answers = agreeing();
    set(answers, QV_CORES, "24");
    set(answers, QV_MODEL_NAME, "AMD Engineering Sample");
    set(answers, QV_INSTRUCTION_SETS, "MMX(+),SSE(1/2/3/4A),SSSE3,X86-64,AMD-V");
    id.packages = 2;
    for (IdentifiedCache& cache : id.caches) cache.instances *= 2;
    set(answers, QV_DETECT, "48");
    set(answers, QV_L3, "16384 KBytes");
    set(answers, QV_L2, "4096 KBytes");
    const std::vector<Contradiction> found = quarnex::cli::findContradictions(id, answers);
    std::vector<std::pair<int, std::string>> notes;
    for (const Contradiction& m : found) notes.emplace_back(m.code, m.note);
    EXPECT_EQ(notes, (std::vector<std::pair<int, std::string>>{
                         {QV_CORES, "cores per package"},
                         {QV_L2, "6 MB in all, per package"},
                         {QV_INSTRUCTION_SETS, "flags sse4_1 sse4_2 aes avx; AVX2 too, which this list never names"},
                         {QV_MODEL_NAME, "the brand string"},
                     }));
    ASSERT_NE(quarnex::cli::contradictionOf(found, QV_L2), nullptr);
    EXPECT_EQ(quarnex::cli::contradictionOf(found, QV_L2)->identified, "12 x 512 KB");
    EXPECT_EQ(quarnex::cli::contradictionOf(found, QV_L3), nullptr);
}

}  // namespace
