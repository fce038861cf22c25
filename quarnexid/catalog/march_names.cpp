#include "catalog/march_names.h"

#include <string_view>

namespace quarnex::catalog {

namespace {

// The names are those of GCC's manual, "x86 Options" (-march=CPU-TYPE; GCC
// 15, and GCC 16 where marked), which Clang's -march accepts too unless
// marked "GCC only" (Clang's X86TargetParser list of processors). A
// microarchitecture neither compiler names is absent, or listed with no
// name where a more general row below would otherwise take it.
constexpr MarchRow kRows[] = {
    // Intel.
    {.microarchitecture = "i386", .march = "i386"},
    {.microarchitecture = "i486", .march = "i486"},
    {.microarchitecture = "P5", .codeNameStart = "P55C", .march = "pentium-mmx"},
    {.microarchitecture = "P5", .codeNameStart = "Tillamook", .march = "pentium-mmx"},
    {.microarchitecture = "P5", .march = "pentium"},
    {.microarchitecture = "Quark", .march = "lakemont"},  // the Pentium-class core of the Quark SoCs
    {.microarchitecture = "P6", .codeNameStart = "Klamath", .march = "pentium2"},
    {.microarchitecture = "P6", .codeNameStart = "Deschutes", .march = "pentium2"},
    {.microarchitecture = "P6", .codeNameStart = "Mendocino", .march = "pentium2"},
    {.microarchitecture = "P6", .codeNameStart = "P6", .march = "pentiumpro"},
    {.microarchitecture = "P6", .march = "pentium3"},  // Katmai, Coppermine, Tualatin, Cascades
    {.microarchitecture = "Pentium M", .march = "pentium-m"},
    {.microarchitecture = "Enhanced Pentium M", .march = "pentium-m"},  // Yonah: no name of its own
    {.microarchitecture = "NetBurst", .codeNameStart = "Prescott", .march = "prescott"},
    // The 64-bit NetBurst cores (EM64T).
    {.microarchitecture = "NetBurst", .codeNameStart = "Nocona", .march = "nocona"},
    {.microarchitecture = "NetBurst", .codeNameStart = "Cedar Mill", .march = "nocona"},
    {.microarchitecture = "NetBurst", .codeNameStart = "Smithfield", .march = "nocona"},
    {.microarchitecture = "NetBurst", .codeNameStart = "Presler", .march = "nocona"},
    {.microarchitecture = "NetBurst", .codeNameStart = "Dempsey", .march = "nocona"},
    {.microarchitecture = "NetBurst", .codeNameStart = "Tulsa", .march = "nocona"},
    {.microarchitecture = "NetBurst", .march = "pentium4"},
    {.microarchitecture = "Core", .march = "core2"},
    {.microarchitecture = "Penryn", .march = "core2"},
    {.microarchitecture = "Nehalem", .march = "nehalem"},
    {.microarchitecture = "Westmere", .march = "westmere"},
    {.microarchitecture = "Sandy Bridge", .march = "sandybridge"},
    {.microarchitecture = "Ivy Bridge", .march = "ivybridge"},
    {.microarchitecture = "Haswell", .march = "haswell"},
    {.microarchitecture = "Broadwell", .march = "broadwell"},
    {.microarchitecture = "Skylake", .codeNameStart = "Skylake-SP", .march = "skylake-avx512"},
    {.microarchitecture = "Skylake", .codeNameStart = "Skylake-X", .march = "skylake-avx512"},
    {.microarchitecture = "Skylake", .codeNameStart = "Skylake-W", .march = "skylake-avx512"},
    {.microarchitecture = "Skylake", .codeNameStart = "Skylake-D", .march = "skylake-avx512"},
    {.microarchitecture = "Skylake", .codeNameStart = "Cascade Lake", .march = "cascadelake"},
    {.microarchitecture = "Skylake", .codeNameStart = "Cooper Lake", .march = "cooperlake"},
    {.microarchitecture = "Skylake", .march = "skylake"},  // Kaby, Coffee, Whiskey, Amber, Comet Lake
    {.microarchitecture = "Palm Cove", .march = "cannonlake"},
    {.microarchitecture = "Sunny Cove", .codeNameStart = "Ice Lake-SP", .march = "icelake-server"},
    {.microarchitecture = "Sunny Cove", .codeNameStart = "Ice Lake-D", .march = "icelake-server"},
    {.microarchitecture = "Sunny Cove", .march = "icelake-client"},
    {.microarchitecture = "Willow Cove", .march = "tigerlake"},
    {.microarchitecture = "Cypress Cove", .march = "rocketlake"},
    {.microarchitecture = "Golden Cove", .codeNameStart = "Sapphire Rapids", .march = "sapphirerapids"},
    // The hybrid lines under the product line's name; their dies without
    // E-cores (the identification then names the P-core) under it too.
    {.microarchitecture = "Golden Cove / Gracemont", .codeNameStart = "Raptor Lake", .march = "raptorlake"},
    {.microarchitecture = "Golden Cove / Gracemont", .march = "alderlake"},
    {.microarchitecture = "Golden Cove", .codeNameStart = "Raptor Lake", .march = "raptorlake"},
    {.microarchitecture = "Golden Cove", .march = "alderlake"},
    {.microarchitecture = "Raptor Cove", .codeNameStart = "Emerald Rapids", .march = "emeraldrapids"},
    {.microarchitecture = "Raptor Cove / Gracemont", .march = "raptorlake"},
    {.microarchitecture = "Raptor Cove", .march = "raptorlake"},  // Bartlett Lake
    {.microarchitecture = "Redwood Cove", .codeNameStart = "Granite Rapids-D", .march = "graniterapids-d"},
    {.microarchitecture = "Redwood Cove", .codeNameStart = "Granite Rapids", .march = "graniterapids"},
    // Arrow Lake-U is the Meteor Lake die.
    {.microarchitecture = "Redwood Cove / Crestmont", .march = "meteorlake"},
    {.microarchitecture = "Redwood Cove", .march = "meteorlake"},
    {.microarchitecture = "Lion Cove / Skymont", .codeNameStart = "Lunar Lake", .march = "lunarlake"},
    {.microarchitecture = "Lion Cove / Skymont", .codeNameStart = "Arrow Lake-H", .march = "arrowlake"},
    {.microarchitecture = "Lion Cove / Skymont", .march = "arrowlake-s"},  // Arrow Lake-S and -HX
    {.microarchitecture = "Lion Cove", .codeNameStart = "Lunar Lake", .march = "lunarlake"},
    {.microarchitecture = "Lion Cove", .march = "arrowlake-s"},
    {.microarchitecture = "Cougar Cove / Darkmont", .codeNameStart = "Wildcat Lake", .march = "wildcatlake"},  // GCC 16, Clang 22
    {.microarchitecture = "Cougar Cove / Darkmont", .march = "pantherlake"},
    {.microarchitecture = "Cougar Cove", .march = "pantherlake"},
    {.microarchitecture = "Coyote Cove / Arctic Wolf", .march = "novalake"},  // GCC 16, Clang 22
    {.microarchitecture = "Panther Cove", .march = "diamondrapids"},
    {.microarchitecture = "Bonnell", .march = "bonnell"},
    {.microarchitecture = "Saltwell", .march = "bonnell"},
    {.microarchitecture = "Silvermont", .march = "silvermont"},
    {.microarchitecture = "Airmont", .march = "silvermont"},
    {.microarchitecture = "Goldmont", .march = "goldmont"},
    {.microarchitecture = "Goldmont Plus", .march = "goldmont-plus"},
    {.microarchitecture = "Tremont", .march = "tremont"},
    {.microarchitecture = "Gracemont", .march = "gracemont"},
    {.microarchitecture = "Crestmont", .codeNameStart = "Grand Ridge", .march = "grandridge"},
    {.microarchitecture = "Crestmont", .march = "sierraforest"},
    {.microarchitecture = "Darkmont", .march = "clearwaterforest"},
    {.microarchitecture = "Knights Landing", .march = "knl"},
    {.microarchitecture = "Knights Mill", .march = "knm"},
    // AMD.
    {.microarchitecture = "Am486", .march = "i486"},
    {.microarchitecture = "Am5x86", .march = "i486"},
    {.microarchitecture = "K6", .codeNameStart = "Sharptooth", .march = "k6-3"},
    {.microarchitecture = "K6", .codeNameStart = "Chomper Extended", .march = "k6-3"},  // K6-2+ and K6-III+
    {.microarchitecture = "K6", .codeNameStart = "Chomper", .march = "k6-2"},
    {.microarchitecture = "K6", .march = "k6"},
    {.microarchitecture = "K7", .codeNameStart = "Thunderbird", .march = "athlon-tbird"},
    {.microarchitecture = "K7", .codeNameStart = "Palomino", .march = "athlon-4"},
    {.microarchitecture = "K7", .codeNameStart = "Thoroughbred", .march = "athlon-xp"},
    {.microarchitecture = "K7", .codeNameStart = "Barton", .march = "athlon-xp"},
    {.microarchitecture = "K7", .codeNameStart = "Thorton", .march = "athlon-xp"},
    {.microarchitecture = "K7", .codeNameStart = "Applebred", .march = "athlon-xp"},
    {.microarchitecture = "K7", .codeNameStart = "Geode NX", .march = "athlon-xp"},
    {.microarchitecture = "K7", .march = "athlon"},
    {.microarchitecture = "K8", .march = "k8"},
    {.microarchitecture = "K10", .march = "amdfam10"},
    {.microarchitecture = "Bobcat", .march = "btver1"},
    {.microarchitecture = "Jaguar", .march = "btver2"},
    {.microarchitecture = "Puma", .march = "btver2"},
    {.microarchitecture = "Bulldozer", .march = "bdver1"},
    {.microarchitecture = "Piledriver", .march = "bdver2"},
    {.microarchitecture = "Steamroller", .march = "bdver3"},
    {.microarchitecture = "Excavator", .march = "bdver4"},
    {.microarchitecture = "Zen", .march = "znver1"},
    {.microarchitecture = "Zen+", .march = "znver1"},
    {.microarchitecture = "Zen 2", .march = "znver2"},
    {.microarchitecture = "Zen 3", .march = "znver3"},
    {.microarchitecture = "Zen 3+", .march = "znver3"},
    {.microarchitecture = "Zen 4", .march = "znver4"},
    {.microarchitecture = "Zen 4c", .march = "znver4"},
    {.microarchitecture = "Zen 5", .march = "znver5"},
    {.microarchitecture = "Zen 5c", .march = "znver5"},
    {.microarchitecture = "Zen 6", .march = "znver6"},  // GCC 16, Clang 23
    {.microarchitecture = "Geode GX", .march = "geode"},
    {.microarchitecture = "Geode LX", .march = "geode"},
    // Centaur (IDT, VIA) and Zhaoxin.
    {.microarchitecture = "WinChip", .march = "winchip-c6"},
    {.microarchitecture = "WinChip 2", .march = "winchip2"},
    {.microarchitecture = "WinChip 3", .march = "winchip2"},
    {.microarchitecture = "C5A", .march = "c3"},  // Samuel
    {.microarchitecture = "C5B", .march = "c3"},  // Samuel 2
    {.microarchitecture = "C5C", .march = "c3"},  // Ezra
    {.microarchitecture = "C5N", .march = "c3"},  // Ezra-T
    {.microarchitecture = "C5XL", .march = "c3-2"},  // Nehemiah
    {.microarchitecture = "C5P", .march = "c3-2"},
    {.microarchitecture = "C5J", .march = "esther"},  // GCC only
    {.microarchitecture = "Isaiah", .march = "nano"},  // GCC only
    {.microarchitecture = "LuJiaZui", .march = "lujiazui"},  // GCC only
    {.microarchitecture = "YongFeng", .march = "yongfeng"},  // GCC only
    {.microarchitecture = "Century Avenue", .march = "shijidadao"},  // GCC only
    // Cyrix's 5x86: the i486 instruction set.
    {.microarchitecture = "5x86", .march = "i486"},
};

}  // namespace

std::span<const MarchRow> marchRows() { return kRows; }

const char* marchName(const char* microarchitecture, const char* codeName) {
    if (!microarchitecture || !*microarchitecture) return nullptr;
    const std::string_view code = codeName ? codeName : "";
    for (const MarchRow& row : kRows) {
        if (row.microarchitecture.view() != microarchitecture) continue;
        if (row.codeNameStart.present() && !code.starts_with(row.codeNameStart.view())) continue;
        return row.march.get();
    }
    return nullptr;
}

}  // namespace quarnex::catalog
