// The compilers' -march names of the catalog's microarchitectures: every
// row names a microarchitecture the catalog has, and each product line gets
// its compilers' name, the general row after the special ones.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/march_names.h"
#include "catalog/processor_catalog.h"

namespace {

using quarnex::catalog::marchName;

TEST(MarchNames, EveryRowNamesAMicroarchitectureOfTheCatalog) {
    std::set<std::string> known;
    for (const auto& table : {quarnex::catalog::intelCatalog(), quarnex::catalog::amdCatalog(),
                              quarnex::catalog::otherVendorCatalog()}) {
        for (const auto& row : table) known.insert(row.microarchitecture.get());
    }
    // The P-cores the identification names for the parts of a hybrid line
    // that clear the hybrid bit (Alder Lake's H0 die without E-cores).
    for (const char* core : {"Golden Cove", "Raptor Cove", "Redwood Cove", "Lion Cove", "Cougar Cove"}) {
        known.insert(core);
    }
    for (const auto& row : quarnex::catalog::marchRows()) {
        EXPECT_TRUE(known.count(row.microarchitecture.get())) << row.microarchitecture;
        EXPECT_NE(row.march, nullptr) << row.microarchitecture;
    }
}

TEST(MarchNames, EachLineItsCompilersName) {
    const struct {
        const char* microarchitecture;
        const char* codeName;
        const char* march;
    } cases[] = {
        {"Skylake", "Kaby Lake", "skylake"},
        {"Skylake", "Skylake-SP", "skylake-avx512"},
        {"Skylake", "Cascade Lake-SP", "cascadelake"},
        {"Skylake", "Cooper Lake", "cooperlake"},
        {"Sunny Cove", "Ice Lake-SP", "icelake-server"},
        {"Sunny Cove", "Ice Lake", "icelake-client"},
        {"Golden Cove", "Sapphire Rapids", "sapphirerapids"},
        {"Golden Cove", "Alder Lake-S", "alderlake"},
        {"Golden Cove / Gracemont", "Raptor Lake-S", "raptorlake"},
        {"Raptor Cove", "Emerald Rapids", "emeraldrapids"},
        {"Redwood Cove", "Granite Rapids-D", "graniterapids-d"},
        {"Redwood Cove", "Granite Rapids", "graniterapids"},
        {"Redwood Cove / Crestmont", "Meteor Lake-H", "meteorlake"},
        {"Lion Cove / Skymont", "Lunar Lake", "lunarlake"},
        {"Lion Cove / Skymont", "Arrow Lake-S", "arrowlake-s"},
        {"Lion Cove / Skymont", "Arrow Lake-H", "arrowlake"},
        {"Cougar Cove / Darkmont", "Panther Lake", "pantherlake"},
        {"Crestmont", "Sierra Forest", "sierraforest"},
        {"Crestmont", "Grand Ridge", "grandridge"},
        {"Zen 4c", "Siena", "znver4"},
        {"Zen 5", "Turin", "znver5"},
        {"K7", "Barton", "athlon-xp"},
        {"K7", "Argon", "athlon"},
        {"P6", "Klamath", "pentium2"},
        {"P6", "Katmai", "pentium3"},
        {"NetBurst", "Cedar Mill", "nocona"},
        {"NetBurst", "Northwood", "pentium4"},
        {"Century Avenue", "", "shijidadao"},
    };
    for (const auto& c : cases) {
        const char* found = marchName(c.microarchitecture, c.codeName);
        EXPECT_STREQ(found ? found : "(none)", c.march) << c.microarchitecture << ", " << c.codeName;
    }
}

// Where the compilers have no name, none: never the nearest one.
TEST(MarchNames, NoneWhereTheCompilersHaveNone) {
    for (const char* microarchitecture : {"Sunny Cove / Tremont", "Crusoe", "M2", "ZhangJiang", "K5", "", "Zen 9"}) {
        EXPECT_EQ(marchName(microarchitecture, ""), nullptr) << microarchitecture;
    }
    EXPECT_EQ(marchName(nullptr, nullptr), nullptr);
}

}  // namespace
