// The Intel model tables: every rule is reachable from an input made for it
// (except the rules that an earlier rule covers by design, listed below),
// and the cases that tell neighbouring rules apart.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "model_name_cpuid_seam.h"
#include "modelname/model_name_dispatcher.h"
#include "modelname/model_rule.h"

namespace quarnex {
namespace {

using testing::CpuidTableSeam;

// The nominal clocks, in search order, and the clock text that selects each.
const char* const kKeys[] = {"1.60", "1.66", "1.86", "1.8",  "2.0",  "2.13", "2.20", "2.26", "2.30",
                             "2.33", "2.4",  "2.50", "2.53", "2.60", "2.67", "2.66", "2.70", "2.80",
                             "2.83", "2.90", "2.93", "3.00", "3.06", "3.07", "3.10", "3.16", "3.20",
                             "3.30", "3.33", "3.40", "3.46", "3.47", "3.5",  "3.60", "3.73", "3.80"};

std::string clockOf(const std::string& key) { return key.size() == 3 ? key + "0" : key; }

const ModelTable& tableOf(const std::string& key) {
    const std::string brand = "Intel(R) CPU @ " + clockOf(key) + "GHz";
    const ModelTable* table = intelModelTableFor(brand.c_str());
    EXPECT_NE(table, nullptr) << key;
    return *table;
}

// One synthetic processor: the resolution inputs and the CPUID registers
// that the rules read.
struct Synthetic {
    ModelNameInputs in;
    uint32_t leaf1Eax = 0x10670;
    uint32_t leaf1Ecx = 0;
    uint32_t leaf6Eax = 0;
    uint32_t extendedEcx = 0;
    uint32_t extendedEdx = 0;

    void install(CpuidTableSeam& seam) const {
        seam.set(1, leaf1Eax, 0, leaf1Ecx, 0);
        seam.set(6, leaf6Eax, 0, 0, 0);
        seam.set(0x80000001, 0, 0, extendedEcx, extendedEdx);
    }
};

void setBit(uint32_t& value, unsigned bit, Need need) {
    if (need == Need::yes) value |= 1u << bit;
    if (need == Need::no) value &= ~(1u << bit);
}

// The input that a rule alone describes: each condition satisfied, every
// other item neutral.
Synthetic inputFor(const ModelRule& r) {
    Synthetic s;
    // copyText writes nothing where the rule gives no text.
    ModelNameInputs& in = s.in;
    copyText(in.packageText, r.package);
    copyText(in.l2Text, r.l2[0]);
    copyText(in.l3Text, r.l3);
    copyText(in.technologyText, r.technology);
    std::string brand = "Intel(R) CPU";
    for (const char* part : r.brandHas) {
        if (part) brand += std::string(" ") + part + " ";
    }
    copyText(in.brandText, brand.c_str());
    in.coreCount = r.cores ? r.cores : 3;
    in.threadCount = r.threads ? r.threads : r.threadsFewerThan ? 1 : 3;
    in.tdpClass = r.powerClass >= 0 ? uint32_t(r.powerClass) : 0;
    in.unlockedRatio = r.unlocked == Need::yes ? 1 : 0;
    in.maxMultiplier = r.maxMultiplierMinusOne == Need::yes ? -1 : 9;
    in.perfStatusBit31Clear = r.ratioFlag == Need::yes ? 1 : 0;
    in.graphicsDeviceId = r.graphicsId;
    if (r.signature) {
        s.leaf1Eax = r.signature;
    } else if (r.model) {
        s.leaf1Eax = r.model | 0x7;
    } else if (r.signatureLowBits) {
        s.leaf1Eax = r.signatureLowBits;
    } else if (r.signatureInRange == Need::yes) {
        s.leaf1Eax = 0xF41;
    }
    setBit(s.leaf1Ecx, 18, r.dca);
    setBit(s.leaf1Ecx, 13, r.cx16);
    setBit(s.leaf1Ecx, 6, r.smx);
    setBit(s.leaf1Ecx, 5, r.vmx);
    setBit(s.leaf6Eax, 1, r.turbo);
    setBit(s.extendedEdx, 20, r.xd);
    setBit(s.extendedEcx, 0, r.lahf64);
    return s;
}

using Change = std::function<void(Synthetic&)>;

// Changes of one item at a time that can take a processor out of an
// earlier rule: every value that some rule tests, and a neutral one.
std::vector<Change> possibleChanges() {
    std::set<std::string> packages{""}, l2s{""}, l3s{""};
    std::set<uint32_t> signatures{0x10670, 0xF41}, graphics{0};
    for (const char* key : kKeys) {
        for (const ModelRule& r : tableOf(key).rules) {
            if (r.package) packages.insert(r.package.get());
            if (r.packageNot) packages.insert(r.packageNot.get());
            for (const char* t : r.l2) {
                if (t) l2s.insert(t);
            }
            if (r.l3) l3s.insert(r.l3.get());
            if (r.l3Not) l3s.insert(r.l3Not.get());
            if (r.graphicsId) graphics.insert(r.graphicsId);
            for (uint32_t g : r.graphicsIdNot) graphics.insert(g);
            for (uint32_t v : {r.signature, r.model, r.signatureLowBits}) {
                if (v) signatures.insert(v);
            }
        }
    }
    std::vector<Change> changes;
    for (const std::string& p : packages) changes.push_back([p](Synthetic& s) { copyText(s.in.packageText, p.c_str()); });
    for (const std::string& t : l2s) changes.push_back([t](Synthetic& s) { copyText(s.in.l2Text, t.c_str()); });
    for (const std::string& t : l3s) changes.push_back([t](Synthetic& s) { copyText(s.in.l3Text, t.c_str()); });
    for (const char* t : {"", "90 nm", "65 nm", "32 nm"})
        changes.push_back([t](Synthetic& s) { copyText(s.in.technologyText, t); });
    for (int n : {1, 2, 3, 4, 6, 8}) {
        changes.push_back([n](Synthetic& s) { s.in.coreCount = n; });
        changes.push_back([n](Synthetic& s) { s.in.threadCount = n; });
    }
    for (uint32_t c : {0u, 1u, 2u, 3u}) changes.push_back([c](Synthetic& s) { s.in.tdpClass = c; });
    for (uint32_t u : {0u, 1u}) {
        changes.push_back([u](Synthetic& s) { s.in.unlockedRatio = u; });
        changes.push_back([u](Synthetic& s) { s.in.perfStatusBit31Clear = u; });
    }
    for (int32_t m : {-1, 9}) changes.push_back([m](Synthetic& s) { s.in.maxMultiplier = m; });
    for (uint32_t g : graphics) changes.push_back([g](Synthetic& s) { s.in.graphicsDeviceId = g; });
    for (uint32_t v : signatures) changes.push_back([v](Synthetic& s) { s.leaf1Eax = v; });
    for (Need need : {Need::yes, Need::no}) {
        changes.push_back([need](Synthetic& s) { setBit(s.leaf1Ecx, 18, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.leaf1Ecx, 13, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.leaf1Ecx, 6, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.leaf1Ecx, 5, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.leaf6Eax, 1, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.extendedEdx, 20, need); });
        changes.push_back([need](Synthetic& s) { setBit(s.extendedEcx, 0, need); });
    }
    return changes;
}

size_t firstRuleFor(CpuidTableSeam& seam, const ModelTable& table, const Synthetic& s) {
    s.install(seam);
    return firstMatchingRule(table, s.in);
}

bool ruleHolds(CpuidTableSeam& seam, const ModelRule& rule, const Synthetic& s) {
    const ModelTable single{std::span<const ModelRule>(&rule, 1)};
    return firstRuleFor(seam, single, s) == 0;
}

// Rules that an earlier rule of the same table covers whatever the input:
// key, rule and the rule that covers it (numbered from 1).
struct Covered {
    std::string key;
    size_t rule;
    size_t coveredBy;
    bool operator<(const Covered& o) const {
        return std::tie(key, rule, coveredBy) < std::tie(o.key, o.rule, o.coveredBy);
    }
};

// None: in every table each rule can win for some processor.
const std::set<Covered> kCoveredByDesign = {};

TEST(ModelTables, EveryRuleWinsForAnInputMadeForIt) {
    CpuidTableSeam seam;
    const std::vector<Change> changes = possibleChanges();
    std::set<Covered> covered;
    std::set<const ModelTable*> seen;
    for (const char* key : kKeys) {
        const ModelTable& table = tableOf(key);
        if (!seen.insert(&table).second) continue;  // 2.90 and 2.93 share one table
        for (size_t i = 0; i < table.rules.size(); ++i) {
            const ModelRule& rule = table.rules[i];
            EXPECT_TRUE(rule.name || rule.pick[0]) << key << " rule " << i + 1 << " gives no name";
            Synthetic s = inputFor(rule);
            ASSERT_TRUE(ruleHolds(seam, rule, s)) << key << " rule " << i + 1 << " does not hold for its input";
            // Move the input out of each earlier rule that takes it, one item
            // at a time, never out of this rule.
            size_t first = firstRuleFor(seam, table, s);
            while (first < i) {
                bool moved = false;
                for (const Change& change : changes) {
                    Synthetic t = s;
                    change(t);
                    if (!ruleHolds(seam, rule, t)) continue;
                    const size_t next = firstRuleFor(seam, table, t);
                    if (next > first) {
                        s = t;
                        first = next;
                        moved = true;
                        break;
                    }
                }
                if (!moved) break;
            }
            if (first < i) {
                covered.insert({key, i + 1, first + 1});
            } else {
                EXPECT_EQ(first, i) << key << " rule " << i + 1;
            }
        }
    }
    for (const Covered& c : covered) {
        EXPECT_TRUE(kCoveredByDesign.count(c)) << "key " << c.key << ": rule " << c.rule << " never wins, rule "
                                                << c.coveredBy << " takes its input";
    }
    for (const Covered& c : kCoveredByDesign) {
        EXPECT_TRUE(covered.count(c)) << "key " << c.key << ": rule " << c.rule << " is listed as covered by "
                                      << c.coveredBy << " but wins";
    }
}

}  // namespace
}  // namespace quarnex

namespace quarnex {
namespace {

using testing::CpuidTableSeam;

// One Intel processor as the resolution sees it, and what it must answer.
struct NameCase {
    const char* what;
    const char* brand;
    const char* l2 = "";
    const char* l3 = "";
    const char* technology = "";
    const char* package = "";
    int32_t cores = 2;
    int32_t threads = 2;
    int32_t maxMultiplier = 9;
    uint32_t unlocked = 0;
    uint32_t tdpClass = 0;
    uint32_t ratioFlag = 1;
    uint32_t graphicsId = 0;
    uint32_t leaf1Eax = 0x10676;
    uint32_t leaf1Ecx = 0;
    uint32_t leaf6Eax = 0;
    uint32_t extendedEcx = 0;
    uint32_t extendedEdx = 0;
    const char* name = nullptr;
    const char* designation = nullptr;
};

constexpr uint32_t kCx16 = 1u << 13, kSmx = 1u << 6, kVmx = 1u << 5, kDca = 1u << 18;
constexpr uint32_t kTurbo = 1u << 1, kXd = 1u << 20;

const NameCase kNameCases[] = {
    {.what = "blank-delimited model number with one core",
     .brand = "Intel(R) Celeron(R) CPU 420 @ 1.60GHz", .l2 = "512 KBytes", .cores = 1, .threads = 1,
     .name = "Intel Celeron 420", .designation = "420"},
    {.what = "the same with two cores",
     .brand = "Intel(R) Celeron(R) CPU 420 @ 1.60GHz", .l2 = "512 KBytes", .cores = 2,
     .name = "Intel Celeron E1200", .designation = "E1200"},
    {.what = "512 KB without a known model number: the empty name",
     .brand = "Intel(R) Celeron(R) CPU @ 1.60GHz", .l2 = "512 KBytes", .cores = 1,
     .name = "", .designation = "Unknow "},
    {.what = "package compared without letter case",
     .brand = "Intel(R) Xeon(R) CPU @ 1.60GHz", .l2 = "512 KBytes", .package = "lga2011",
     .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "single core LGA1155 keeps its misspelt name",
     .brand = "Intel(R) Celeron(R) CPU G440 @ 1.60GHz", .package = "LGA1155", .cores = 1, .threads = 1,
     .name = "Intel Celreon SC G440", .designation = "Unknow "},
    {.what = "name with a leading blank",
     .brand = "Intel(R) Atom(TM) CPU D2500 @ 1.86GHz", .l2 = "2x512 KBytes",
     .name = " Intel Atom D2500", .designation = "Unknow "},
    {.what = "name with a lower-case first letter",
     .brand = "Intel(R) Xeon(R) CPU E5506 @ 2.13GHz", .l2 = "4X256 KBytes", .cores = 4, .threads = 4,
     .name = "intel Xeon E5506", .designation = "E5506"},
    {.what = "cache text compared without letter case, designation without the s",
     .brand = "Intel(R) Core(TM)2 Quad CPU @ 2.13GHz", .l2 = "2x4096 KBytes", .cores = 4, .tdpClass = 1,
     .name = "Intel Core 2 Quad Q6400s", .designation = "Q6400"},
    {.what = "model number in the brand text before the core-count rules",
     .brand = "Intel(R) Core(TM)2 Duo CPU E6550 @ 2.33GHz", .cores = 4,
     .name = "Intel Core 2 Duo E6550", .designation = "E6550"},
    {.what = "two cores with SMX",
     .brand = "Intel(R) Core(TM)2 Duo CPU @ 2.33GHz", .leaf1Ecx = kSmx,
     .name = "Intel Core 2 Duo E6550", .designation = "E6550"},
    {.what = "pick: execute disable without CMPXCHG16B",
     .brand = "Intel(R) Celeron(R) CPU 2.53GHz", .l2 = "256 KBytes", .cores = 1, .extendedEdx = kXd,
     .name = "Intel Celeron 325J", .designation = "Intel Celeron 325J"},
    {.what = "pick: CMPXCHG16B",
     .brand = "Intel(R) Celeron(R) CPU 2.53GHz", .l2 = "256 KBytes", .cores = 1, .leaf1Ecx = kCx16,
     .name = "Intel Celeron 326", .designation = "Intel Celeron 326"},
    {.what = "pick: neither",
     .brand = "Intel(R) Celeron(R) CPU 2.53GHz", .l2 = "256 KBytes", .cores = 1,
     .name = "Intel Celeron 325", .designation = "Intel Celeron 325"},
    {.what = "LGA1366 Xeon at 2.53GHz: the other empty name",
     .brand = "Intel(R) Xeon(R) CPU E5540 @ 2.53GHz", .l3 = "12288 KBytes", .package = "LGA1366",
     .leaf1Ecx = kDca, .name = "", .designation = "Unknow "},
    {.what = "locked quad core without a model number, maximum multiplier unknown",
     .brand = "Intel(R) Core(TM)2 Quad CPU @ 2.66GHz", .l2 = "2x4096 KBytes", .cores = 4, .maxMultiplier = -1,
     .leaf1Eax = 0x6FB, .name = "Intel Core 2 Quad Q6700", .designation = "Q6700"},
    {.what = "the same with a known maximum multiplier",
     .brand = "Intel(R) Core(TM)2 Quad CPU @ 2.66GHz", .l2 = "2x4096 KBytes", .cores = 4, .maxMultiplier = 9,
     .leaf1Eax = 0x6FB, .name = "Intel Core 2 Extreme QX6700", .designation = "QX6700"},
    {.what = "Pentium 4 by its signature low bits",
     .brand = "Intel(R) Pentium(R) 4 CPU 2.66GHz", .l2 = "1024 KBytes", .cores = 1, .leaf1Eax = 0xF49,
     .name = "Intel Pentium 4 506", .designation = "506"},
    {.what = "Pentium 4 signature out of range",
     .brand = "Intel(R) Celeron(R) CPU 2.66GHz", .l2 = "1024 KBytes", .cores = 1, .leaf1Eax = 0x10661,
     .name = "Intel Celeron", .designation = "Unknow "},
    {.what = "eight threads on LGA1155 at 2.70GHz",
     .brand = "Intel(R) Core(TM) i7-2600S CPU @ 2.70GHz", .package = "LGA1155", .cores = 4, .threads = 8,
     .name = "intel Core i7", .designation = "Unknow "},
    {.what = "no cache texts: only rules without cache conditions apply",
     .brand = "Intel(R) Xeon(R) CPU W3426 @ 1.86GHz", .leaf1Ecx = kDca,
     .name = "Intel Xeon W3426", .designation = "W3426"},
    {.what = "no cache texts and no other condition met",
     .brand = "Intel(R) Core(TM)2 CPU 6300 @ 1.86GHz",
     .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "LGA775 at 2.93GHz with the ratio flag",
     .brand = "Pentium(R) Dual-Core CPU E6500 @ 2.93GHz", .l2 = "2048 KBytes", .package = "LGA775",
     .ratioFlag = 1, .leaf1Eax = 0x1067A, .name = "Intel Pentium E6500", .designation = "E6500"},
    {.what = "the same without it",
     .brand = "Pentium(R) Dual-Core CPU E6500 @ 2.93GHz", .l2 = "2048 KBytes", .package = "LGA775",
     .ratioFlag = 0, .leaf1Eax = 0x1067A, .name = "Intel Pentium E6500K", .designation = "E6500K"},
    {.what = "graphics device tells the 3470S",
     .brand = "Intel(R) Core(TM) i5-3470S CPU @ 2.90GHz", .package = "LGA1155", .cores = 4, .threads = 4,
     .tdpClass = 1, .graphicsId = 0x01528086, .leaf1Eax = 0x306A9,
     .name = "Intel i5 3470S", .designation = "3470S"},
    {.what = "another graphics device",
     .brand = "Intel(R) Core(TM) i5-3470S CPU @ 2.90GHz", .package = "LGA1155", .cores = 4, .threads = 4,
     .tdpClass = 1, .graphicsId = 0x01668086, .leaf1Eax = 0x306A9,
     .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "signature 0x106A5 without 5570 in the brand text",
     .brand = "Intel(R) Xeon(R) CPU @ 2.93GHz", .leaf1Eax = 0x106A5,
     .name = "Intel Xeon X5570", .designation = "Unknow "},
    {.what = "signature 0x106A5 with 5570",
     .brand = "Intel(R) Xeon(R) CPU 5570 @ 2.93GHz", .leaf1Eax = 0x106A5,
     .name = "Intel Xeon X5570", .designation = "X5570"},
    {.what = "4 MB L3 and 32 nm",
     .brand = "Intel(R) Core(TM) CPU @ 2.93GHz", .l3 = "4096 KBytes", .technology = "32 nm",
     .name = "Intel Core i3 530", .designation = "530"},
    {.what = "4 MB L3 and another technology",
     .brand = "Intel(R) Core(TM) CPU @ 2.93GHz", .l3 = "4096 KBytes", .technology = "45 nm",
     .name = "Intel Core i5", .designation = "Unknow "},
    {.what = "another L3",
     .brand = "Intel(R) Core(TM) CPU @ 2.93GHz", .l3 = "8192 KBytes", .technology = "32 nm",
     .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "3.10GHz outside LGA1150 and LGA1155",
     .brand = "Intel(R) Core(TM) CPU @ 3.10GHz", .package = "LGA1366", .leaf6Eax = kTurbo,
     .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "designation with a blank",
     .brand = "Intel(R) Core(TM) i7-3930K CPU @ 3.20GHz", .package = "LGA2011", .cores = 6, .threads = 12,
     .name = "Intel i7 3930K", .designation = "i7 3930K"},
    {.what = "name and designation that disagree",
     .brand = "Intel(R) Pentium(R) D CPU 3.20GHz", .l2 = "2x2048 KBytes",
     .name = "Intel Pentium D 945", .designation = "940"},
    {.what = "the same with VMX",
     .brand = "Intel(R) Pentium(R) D CPU 3.20GHz", .l2 = "2x2048 KBytes", .leaf1Ecx = kVmx,
     .name = "Intel Pentium D 940", .designation = "940"},
    {.what = "misspelt Extreme at 3.46GHz",
     .brand = "Intel(R) Core(TM) i7 CPU X 990 @ 3.46GHz", .package = "LGA1366", .cores = 6, .unlocked = 1,
     .name = "Intel Core i7 Extremem 990X", .designation = "990X"},
    {.what = "spelt right at 3.47GHz",
     .brand = "Intel(R) Core(TM) i7 CPU X 990 @ 3.47GHz", .package = "LGA1366", .cores = 6, .unlocked = 1,
     .name = "Intel Core i7 Extreme 990X", .designation = "990X"},
    {.what = "3.80GHz with a signature outside the range",
     .brand = "Intel(R) Pentium(R) 4 CPU 3.80GHz", .l2 = "1024 KBytes", .leaf1Eax = 0x206A7,
     .leaf1Ecx = kCx16, .name = "Intel Unknow", .designation = "Unknow "},
    {.what = "3.80GHz inside it",
     .brand = "Intel(R) Pentium(R) 4 CPU 3.80GHz", .l2 = "1024 KBytes", .leaf1Eax = 0xF43,
     .leaf1Ecx = kCx16, .name = "Intel Pentium 4 571", .designation = "571"},
};

TEST(ModelTables, NamesAndDesignations) {
    for (const NameCase& c : kNameCases) {
        CpuidTableSeam seam;
        seam.setVendor("GenuineIntel");
        seam.set(1, c.leaf1Eax, 0, c.leaf1Ecx, 0);
        seam.set(6, c.leaf6Eax, 0, 0, 0);
        seam.set(0x80000001, 0, 0, c.extendedEcx, c.extendedEdx);
        const std::string name =
            resolveModelName(c.brand, c.l3, c.l2, c.technology, c.maxMultiplier, c.threads, c.unlocked, c.tdpClass,
                             c.package, c.ratioFlag, c.cores, c.graphicsId);
        EXPECT_EQ(name, c.name) << c.what;
        EXPECT_STREQ(moduleState().modelName.nameWork, c.designation) << c.what;
    }
}

}  // namespace
}  // namespace quarnex
