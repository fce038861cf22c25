// Processors of every other x86 vendor: IDT/VIA (Centaur), Zhaoxin, Cyrix,
// National Semiconductor, Transmeta, NexGen, Rise, SiS, UMC and DM&P.
//
// Sources named on the rows:
//   Linux     arch/x86/kernel/cpu/centaur.c, umc.c, vortex.c,
//             arch/x86/include/asm/geode.h: the vendors' family and model
//             numbers and the names the kernel gives them.
//   Linux pmu arch/x86/events/zhaoxin/core.c and uncore.c: the Nano and
//             Zhaoxin family, model and stepping ranges, written by Zhaoxin.
//   VIA       VIA's datasheets of the C3, C7 and Nano processors (core name,
//             code name, process).
//   Zhaoxin   Zhaoxin's product pages (code name and process of each line).
//   Cyrix     Cyrix's "CPU Detection Guide" (CPUID signatures of the 5x86,
//             6x86, MediaGX and 6x86MX).
//   vendor    the vendor's datasheet of that processor.
//   dump      a public CPUID dump kept in tests/dumps/.
// A row marked "uncertain" rests on one source only.
//
// The microarchitecture is the core design as its vendor named it; the code
// name is the product's where the vendor gave one. VIA's Eden parts are the
// C3, C7 and Nano dies and take their rows.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

constexpr CatalogVendor C = CatalogVendor::centaur;
constexpr CatalogVendor Z = CatalogVendor::zhaoxin;
constexpr CatalogVendor Cx = CatalogVendor::cyrix;
constexpr CatalogVendor N = CatalogVendor::nsc;
constexpr CatalogVendor T = CatalogVendor::transmeta;

constexpr CatalogRow rows[] = {
    // ---- Centaur: IDT WinChip ----
    {.vendor = C, .family = 5, .modelFirst = 4, .modelLast = 4, .microarchitecture = "WinChip",
     .codeName = "C6", .technology = "0.35 micron"},  // Linux centaur.c ("C6"); vendor (IDT WinChip C6)
    {.vendor = C, .family = 5, .modelFirst = 8, .modelLast = 8, .microarchitecture = "WinChip 2",
     .codeName = "", .technology = ""},  // Linux centaur.c ("2", steppings 7-9 "2A", 10-15 "2B")
    {.vendor = C, .family = 5, .modelFirst = 9, .modelLast = 9, .microarchitecture = "WinChip 3",
     .codeName = "", .technology = "0.25 micron"},  // Linux centaur.c ("3"); vendor

    // ---- Centaur: VIA C3, C7, Nano ----
    {.vendor = C, .family = 6, .modelFirst = 6, .modelLast = 6, .microarchitecture = "C5A",
     .codeName = "Samuel", .technology = "0.18 micron"},  // VIA (Cyrix III / C3, C5A core); Linux centaur.c
    {.vendor = C, .family = 6, .modelFirst = 7, .modelLast = 7, .steppingFirst = 0, .steppingLast = 7,
     .microarchitecture = "C5B", .codeName = "Samuel 2", .technology = "0.15 micron"},  // VIA (C3, C5B core)
    {.vendor = C, .family = 6, .modelFirst = 7, .modelLast = 7, .steppingFirst = 8, .steppingLast = 15,
     .microarchitecture = "C5C", .codeName = "Ezra", .technology = "0.13 micron"},  // VIA (C3, C5C core)
    {.vendor = C, .family = 6, .modelFirst = 8, .modelLast = 8, .microarchitecture = "C5N",
     .codeName = "Ezra-T", .technology = "0.13 micron"},  // VIA (C3, C5N core)
    {.vendor = C, .family = 6, .modelFirst = 9, .modelLast = 9, .steppingFirst = 0, .steppingLast = 7,
     .microarchitecture = "C5XL", .codeName = "Nehemiah", .technology = "0.13 micron"},  // VIA (C3, C5XL core)
    {.vendor = C, .family = 6, .modelFirst = 9, .modelLast = 9, .steppingFirst = 8, .steppingLast = 15,
     .microarchitecture = "C5P", .codeName = "Nehemiah", .technology = "0.13 micron"},  // VIA (C3, C5P core)
    {.vendor = C, .family = 6, .modelFirst = 0xA, .modelLast = 0xA, .microarchitecture = "C5J",
     .codeName = "Esther", .technology = "90 nm"},  // VIA (C7, C5J core); dump C7 1500 MHz (000006A9h)
    {.vendor = C, .family = 6, .modelFirst = 0xD, .modelLast = 0xD, .microarchitecture = "C5J",
     .codeName = "Esther", .technology = "90 nm"},  // VIA (C7-M and C7-D, C5J core); Linux centaur.c
    // Model 0Fh: the Nano at steppings 0-0Ah and 0Ch-0Dh, Zhaoxin's ZX-C at
    // 0Eh-0Fh (Linux pmu, the Zhaoxin rows below); stepping 0Bh is neither.
    {.vendor = C, .family = 6, .modelFirst = 0xF, .modelLast = 0xF, .steppingFirst = 0, .steppingLast = 0xA,
     .microarchitecture = "Isaiah", .codeName = "Isaiah", .technology = "65 nm"},  // Linux pmu; VIA; dump Nano L2200
    {.vendor = C, .family = 6, .modelFirst = 0xF, .modelLast = 0xF, .steppingFirst = 0xC, .steppingLast = 0xD,
     .microarchitecture = "Isaiah", .codeName = "Isaiah",
     .technology = "40 nm"},  // Linux pmu; VIA (Nano X2, QuadCore) (uncertain)

    // VIA sells the ZhangJiang die under its own name: the VIA Eden X4 (brand "VIA Eden X4 C4250@1.2+GHz").
    {.vendor = C, .family = 6, .modelFirst = 0xF, .modelLast = 0xF, .steppingFirst = 0xE, .steppingLast = 0xF,
     .brandContains = "VIA", .microarchitecture = "ZhangJiang", .codeName = "Eden X4",
     .technology = "28 nm",
     .example = "VIA Eden X4 C4250@1.2+GHz"},  // VIA (Eden X4 C4250, C4650); Linux pmu (ZXC)
    {.vendor = C, .family = 6, .modelFirst = 0x19, .modelLast = 0x19, .steppingFirst = 0, .steppingLast = 3,
     .brandContains = "VIA", .microarchitecture = "ZhangJiang", .codeName = "Eden X4",
     .technology = "28 nm",
     .example = "VIA Eden X4 C4650@2.0+GHz"},  // VIA (Eden X4); Linux pmu (ZXC)

    // ---- Zhaoxin ----
    // Zhaoxin's processors name themselves "  Shanghai  " or, on some
    // boards, "CentaurHauls": the lookup tries these rows for both.
    {.vendor = Z, .family = 6, .modelFirst = 0xF, .modelLast = 0xF, .steppingFirst = 0xE, .steppingLast = 0xF,
     .microarchitecture = "ZhangJiang", .codeName = "ZhangJiang", .technology = "28 nm"},  // Linux pmu (ZXC); Zhaoxin
    {.vendor = Z, .family = 6, .modelFirst = 0x19, .modelLast = 0x19, .steppingFirst = 0, .steppingLast = 3,
     .microarchitecture = "ZhangJiang", .codeName = "ZhangJiang", .technology = "28 nm"},  // Linux pmu (ZXC); Zhaoxin
    {.vendor = Z, .family = 7, .modelFirst = 0x1B, .modelLast = 0x1B, .microarchitecture = "WuDaoKou",
     .codeName = "WuDaoKou", .technology = "28 nm"},  // Linux pmu (ZXD, KX-5000); Zhaoxin (KX-5000, KH-20000)
    {.vendor = Z, .family = 7, .modelFirst = 0x3B, .modelLast = 0x3B, .microarchitecture = "LuJiaZui",
     .codeName = "LuJiaZui", .technology = "16 nm"},  // Linux pmu (ZXE, KX-6000); Zhaoxin (KX-6000, KH-30000);
                                                      // public lscpu of a KX-U6780A (CentaurHauls, 7, 59, 1)
    {.vendor = Z, .family = 7, .modelFirst = 0x5B, .modelLast = 0x5B, .microarchitecture = "YongFeng",
     .codeName = "YongFeng", .technology = "16 nm"},  // Linux pmu (KH-40000); Zhaoxin
    {.vendor = Z, .family = 7, .modelFirst = 0x6B, .modelLast = 0x6B, .microarchitecture = "Century Avenue",
     .codeName = "Century Avenue", .technology = ""},  // Linux pmu (KX-7000); Zhaoxin (uncertain)

    // ---- Cyrix ----
    {.vendor = Cx, .family = 4, .modelFirst = 4, .modelLast = 4, .microarchitecture = "MediaGX",
     .codeName = "", .technology = ""},  // Cyrix (MediaGX)
    {.vendor = Cx, .family = 4, .modelFirst = 9, .modelLast = 9, .microarchitecture = "5x86",
     .codeName = "M1sc", .technology = "0.65 micron"},  // Cyrix (5x86; CPUID only when enabled) (uncertain)
    {.vendor = Cx, .family = 5, .modelFirst = 2, .modelLast = 2, .microarchitecture = "M1",
     .codeName = "", .technology = ""},  // Cyrix (6x86 and 6x86L)
    {.vendor = Cx, .family = 5, .modelFirst = 4, .modelLast = 4, .microarchitecture = "MediaGX",
     .codeName = "GXm", .technology = ""},  // Cyrix (MediaGX MMX)
    {.vendor = Cx, .family = 6, .modelFirst = 0, .modelLast = 0, .microarchitecture = "M2",
     .codeName = "", .technology = ""},  // Cyrix (6x86MX and MII)
    {.vendor = Cx, .family = 6, .modelFirst = 5, .modelLast = 5, .microarchitecture = "Cayenne",
     .codeName = "Joshua", .technology = "0.18 micron"},  // VIA (Cyrix III, Joshua core) (uncertain)

    // ---- National Semiconductor: Geode ----
    {.vendor = N, .family = 5, .modelFirst = 4, .modelLast = 4, .microarchitecture = "Geode GX1",
     .codeName = "", .technology = "0.18 micron"},  // vendor (Geode GX1, the MediaGX core)
    {.vendor = N, .family = 5, .modelFirst = 5, .modelLast = 5, .microarchitecture = "Geode GX",
     .codeName = "", .technology = "0.15 micron"},  // Linux geode.h (Geode GX is NSC family 5 model 5)

    // ---- Transmeta ----
    {.vendor = T, .family = 5, .modelFirst = 4, .modelLast = 4, .microarchitecture = "Crusoe",
     .codeName = "", .technology = ""},  // vendor (Crusoe TM3x00, TM5x00)
    {.vendor = T, .family = 0xF, .modelFirst = 2, .modelLast = 3, .microarchitecture = "Efficeon",
     .codeName = "", .technology = ""},  // vendor (Efficeon TM8x00) (uncertain)

    // ---- NexGen, Rise, SiS, UMC, DM&P ----
    {.vendor = CatalogVendor::nexgen, .family = 5, .modelFirst = 0, .modelLast = 0, .microarchitecture = "Nx586",
     .codeName = "", .technology = ""},  // vendor (Nx586)
    {.vendor = CatalogVendor::rise, .family = 5, .modelFirst = 0, .modelLast = 0, .microarchitecture = "mP6",
     .codeName = "", .technology = "0.25 micron"},  // vendor (Rise mP6) (uncertain)
    {.vendor = CatalogVendor::rise, .family = 5, .modelFirst = 2, .modelLast = 2, .microarchitecture = "mP6",
     .codeName = "", .technology = "0.18 micron"},  // vendor (Rise mP6) (uncertain)
    {.vendor = CatalogVendor::rise, .family = 5, .modelFirst = 8, .modelLast = 9, .microarchitecture = "mP6 II",
     .codeName = "", .technology = ""},  // vendor (Rise mP6 II) (uncertain)
    {.vendor = CatalogVendor::sis, .family = 5, .modelFirst = 0, .modelLast = 0, .microarchitecture = "mP6",
     .codeName = "", .technology = ""},  // vendor (SiS 550, the Rise mP6 core)
    {.vendor = CatalogVendor::umc, .family = 4, .modelFirst = 1, .modelLast = 1, .microarchitecture = "U5",
     .codeName = "U5D", .technology = ""},  // Linux umc.c ("U5D")
    {.vendor = CatalogVendor::umc, .family = 4, .modelFirst = 2, .modelLast = 2, .microarchitecture = "U5",
     .codeName = "U5S", .technology = ""},  // Linux umc.c ("U5S")
    {.vendor = CatalogVendor::vortex, .family = 5, .modelFirst = 2, .modelLast = 2, .microarchitecture = "Vortex86DX",
     .codeName = "", .technology = ""},  // Linux vortex.c ("Vortex86DX")
    {.vendor = CatalogVendor::vortex, .family = 5, .modelFirst = 8, .modelLast = 8, .microarchitecture = "Vortex86MX",
     .codeName = "", .technology = ""},  // Linux vortex.c ("Vortex86MX")
    {.vendor = CatalogVendor::vortex, .family = 6, .modelFirst = 0, .modelLast = 0, .microarchitecture = "Vortex86EX",
     .codeName = "", .technology = ""},  // Linux vortex.c ("Vortex86EX" and EX2)
    {.vendor = CatalogVendor::vortex, .family = 6, .modelFirst = 1, .modelLast = 1, .microarchitecture = "Vortex86DX3",
     .codeName = "", .technology = ""},  // Linux vortex.c ("Vortex86DX3")
};

}  // namespace

std::span<const CatalogRow> otherVendorCatalog() { return rows; }

}  // namespace quarnex::catalog
