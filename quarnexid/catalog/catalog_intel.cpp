// Intel processors, from the 386 on: family, model and stepping from leaf 1,
// and the brand string only where one stepping of one model is several
// product lines.
//
// Sources, named on each row:
//   [kernel]  the Linux kernel's model list, arch/x86/include/asm/intel-family.h
//             (model numbers, the core names in its comments, the stepping notes
//             it keeps for models 55h, 8Eh and 9Eh)
//   [ucode]   Intel's microcode release notes (Intel-Linux-Processor-Microcode-
//             Data-Files, releasenote.md): platform, stepping and family-model-
//             stepping of each product, and the file names intel-ucode/FF-MM-SS
//   [AP-485]  Intel's application note "Processor Identification and the CPUID
//             Instruction": its table of signatures up to the Pentium M
//   [SU]      the product's update document of steppings and errata
//   [DS]      the product's datasheet
//   [ARK]     Intel's product pages: "formerly <code name>", lithography
//   [dump]    a CPUID dump in tests/dumps
// A row marked "uncertain" rests on one source only or on an announcement.
//
// Rows are tried from the top and the first match wins: within a model, the
// rows with a brand or cache condition come before the row that takes the rest.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

constexpr CatalogVendor I = CatalogVendor::intel;

constexpr CatalogRow rows[] = {
    // Family 3: the 386 has no CPUID; its reset signature (DH = 3) carries the family
    // only, so every model number is the one product line. [AP-485]
    // [AP-485] Intel386 DX/SX/SL; 1.5 and 1 micron CHMOS
    {.vendor = I, .family = 3, .modelFirst = 0, .modelLast = 15,
     .microarchitecture = "i386", .codeName = "", .technology = "1.5 micron"},

    // Family 4: the 486. [AP-485] table of signatures; code names from Intel's datasheets.
    // [AP-485] models 0 and 1: Intel486 DX
    {.vendor = I, .family = 4, .modelFirst = 0, .modelLast = 1,
     .microarchitecture = "i486", .codeName = "P4", .technology = "1 micron"},
    // [AP-485] model 2: Intel486 SX
    {.vendor = I, .family = 4, .modelFirst = 2, .modelLast = 2,
     .microarchitecture = "i486", .codeName = "P23", .technology = "1 micron"},
    // [AP-485] model 3: IntelDX2, IntelDX2 OverDrive, Intel487
    {.vendor = I, .family = 4, .modelFirst = 3, .modelLast = 3,
     .microarchitecture = "i486", .codeName = "P24", .technology = "0.8 micron"},
    // [AP-485] model 4: Intel486 SL
    {.vendor = I, .family = 4, .modelFirst = 4, .modelLast = 4,
     .microarchitecture = "i486", .codeName = "", .technology = "0.8 micron"},
    // [AP-485] model 5: IntelSX2
    {.vendor = I, .family = 4, .modelFirst = 5, .modelLast = 5,
     .microarchitecture = "i486", .codeName = "", .technology = "0.8 micron"},
    // [AP-485] model 7: write-back enhanced IntelDX2
    {.vendor = I, .family = 4, .modelFirst = 7, .modelLast = 7,
     .microarchitecture = "i486", .codeName = "P24D", .technology = "0.8 micron"},
    // [AP-485] model 8: IntelDX4, IntelDX4 OverDrive
    {.vendor = I, .family = 4, .modelFirst = 8, .modelLast = 8,
     .microarchitecture = "i486", .codeName = "P24C", .technology = "0.6 micron"},
    // IntelDX4 datasheet: model 9 when the write-back cache is enabled (uncertain: no dump seen)
    {.vendor = I, .family = 4, .modelFirst = 9, .modelLast = 9,
     .microarchitecture = "i486", .codeName = "P24C", .technology = "0.6 micron"},

    // Family 5: the Pentium. [AP-485]; [kernel] for the A-step, P54C, P55C and Quark markers.
    // [kernel] INTEL_FAM5_START (P5 A-step); [AP-485] model 1: Pentium 60/66
    {.vendor = I, .family = 5, .modelFirst = 0, .modelLast = 1,
     .microarchitecture = "P5", .codeName = "P5", .technology = "0.8 micron"},
    // [AP-485] model 2: Pentium 75-200; [kernel] INTEL_PENTIUM_75 (P54C)
    {.vendor = I, .family = 5, .modelFirst = 2, .modelLast = 2,
     .microarchitecture = "P5", .codeName = "P54C", .technology = "0.6 micron"},
    // [AP-485] model 3: Pentium OverDrive for Intel486 systems
    {.vendor = I, .family = 5, .modelFirst = 3, .modelLast = 3,
     .microarchitecture = "P5", .codeName = "P24T", .technology = "0.6 micron"},
    // [AP-485] model 4: Pentium with MMX technology; [kernel] INTEL_PENTIUM_MMX (P55C); [dump]
    // GenuineIntel0000543_P55C
    {.vendor = I, .family = 5, .modelFirst = 4, .modelLast = 4,
     .microarchitecture = "P5", .codeName = "P55C", .technology = "0.35 micron"},
    // [AP-485] model 5: Pentium OverDrive for IntelDX4 systems
    {.vendor = I, .family = 5, .modelFirst = 5, .modelLast = 5,
     .microarchitecture = "P5", .codeName = "P24CT", .technology = "0.6 micron"},
    // [AP-485] model 6: Pentium OverDrive for 5 V Pentium systems (uncertain: no dump seen)
    {.vendor = I, .family = 5, .modelFirst = 6, .modelLast = 6,
     .microarchitecture = "P5", .codeName = "P5T", .technology = "0.6 micron"},
    // [AP-485] model 7: mobile Pentium 75-200
    {.vendor = I, .family = 5, .modelFirst = 7, .modelLast = 7,
     .microarchitecture = "P5", .codeName = "P54C", .technology = "0.35 micron"},
    // [AP-485] model 8: mobile Pentium with MMX technology (Tillamook)
    {.vendor = I, .family = 5, .modelFirst = 8, .modelLast = 8,
     .microarchitecture = "P5", .codeName = "Tillamook", .technology = "0.25 micron"},
    // [kernel] INTEL_QUARK_X1000; [ARK] Quark SoC X1000, formerly Clanton
    {.vendor = I, .family = 5, .modelFirst = 9, .modelLast = 9,
     .microarchitecture = "Quark", .codeName = "Clanton", .technology = "32 nm"},

    // Family 6, the P6 line and the Pentium M. [AP-485] table of signatures. One
    // model number carries the Celeron, the mobile part and the Xeon of one die,
    // before brand strings: the L2 that leaf 2 states tells the Xeons (Drake on
    // model 5, Tanner on 7: 1 or 2 MB) and the mobile Pentium II (Dixon, 256 KB on
    // model 6) apart; the Celeron without L2 (Covington) is not told from a
    // processor that leaves its L2 unsaid, and takes the die's name. The Celeron of
    // model 8 is told apart by its cache: the Coppermine-128 die enables 128 KB of
    // the Coppermine's 256 KB L2 (descriptor 41h), and its brand index (leaf 1
    // EBX[7:0] 01h) names the Celeron.
    // [AP-485] model 1: Pentium Pro; [SU] Pentium Pro steppings B0, C0 (0.5 micron)
    {.vendor = I, .family = 6, .modelFirst = 0x01, .modelLast = 0x01, .steppingFirst = 0, .steppingLast = 2,
     .microarchitecture = "P6", .codeName = "P6", .technology = "0.5 micron"},
    // [SU] Pentium Pro steppings sA0, sA1, sB1 (0.35 micron)
    {.vendor = I, .family = 6, .modelFirst = 0x01, .modelLast = 0x01, .steppingFirst = 3, .steppingLast = 15,
     .microarchitecture = "P6", .codeName = "P6", .technology = "0.35 micron"},
    // [AP-485] model 3: Pentium II, Pentium II OverDrive; [kernel] INTEL_PENTIUM_II_KLAMATH
    {.vendor = I, .family = 6, .modelFirst = 0x03, .modelLast = 0x03,
     .microarchitecture = "P6", .codeName = "Klamath", .technology = "0.35 micron"},
    // [DS] Pentium II Xeon, formerly Drake: 1 or 2 MB of L2 (leaf 2's descriptors), where the Pentium II has
    // 512 KB
    {.vendor = I, .family = 6, .modelFirst = 0x05, .modelLast = 0x05, .cache = CacheCondition::l2,
     .cacheMinKb = 1024, .microarchitecture = "P6", .codeName = "Drake", .technology = "0.25 micron",
     .exampleKb = 1024},
    // [AP-485] model 5: Pentium II, Celeron, Pentium II Xeon; [kernel] INTEL_PENTIUM_III_DESCHUTES
    {.vendor = I, .family = 6, .modelFirst = 0x05, .modelLast = 0x05,
     .microarchitecture = "P6", .codeName = "Deschutes", .technology = "0.25 micron"},
    // [DS] mobile Pentium II, formerly Dixon: 256 KB of on-die L2, where the Celeron has 128 KB
    {.vendor = I, .family = 6, .modelFirst = 0x06, .modelLast = 0x06, .cache = CacheCondition::l2,
     .cacheMinKb = 256, .cacheMaxKb = 256, .microarchitecture = "P6", .codeName = "Dixon",
     .technology = "0.25 micron", .exampleKb = 256},
    // [AP-485] model 6: Celeron with on-die L2; the mobile Pentium II (Dixon) shares the model
    {.vendor = I, .family = 6, .modelFirst = 0x06, .modelLast = 0x06,
     .microarchitecture = "P6", .codeName = "Mendocino", .technology = "0.25 micron"},
    // [DS] Pentium III Xeon, formerly Tanner: 1 or 2 MB of L2, where the Pentium III has 512 KB
    {.vendor = I, .family = 6, .modelFirst = 0x07, .modelLast = 0x07, .cache = CacheCondition::l2,
     .cacheMinKb = 1024, .microarchitecture = "P6", .codeName = "Tanner", .technology = "0.25 micron",
     .exampleKb = 2048},
    // [AP-485] model 7: Pentium III, Pentium III Xeon
    {.vendor = I, .family = 6, .modelFirst = 0x07, .modelLast = 0x07,
     .microarchitecture = "P6", .codeName = "Katmai", .technology = "0.25 micron"},
    // [DS] Intel Celeron processor (0.18 micron): 128 KB on-die L2;
    // [dump] GenuineIntel0000686_P3_Coppermine (Celeron 700, Coppermine-128, L2 128 KB)
    {.vendor = I, .family = 6, .modelFirst = 0x08, .modelLast = 0x08, .cache = CacheCondition::l2,
     .cacheMinKb = 1, .cacheMaxKb = 128,
     .microarchitecture = "P6", .codeName = "Coppermine-128", .technology = "0.18 micron",
     .exampleKb = 128},
    // [AP-485] model 8: Pentium III, Pentium III Xeon, Celeron
    {.vendor = I, .family = 6, .modelFirst = 0x08, .modelLast = 0x08,
     .microarchitecture = "P6", .codeName = "Coppermine", .technology = "0.18 micron"},
    // [AP-485] model 9: Pentium M, 130 nm
    {.vendor = I, .family = 6, .modelFirst = 0x09, .modelLast = 0x09,
     .microarchitecture = "Pentium M", .codeName = "Banias", .technology = "0.13 micron"},
    // [AP-485] model 0Ah: Pentium III Xeon with 1-2 MB L2
    {.vendor = I, .family = 6, .modelFirst = 0x0A, .modelLast = 0x0A,
     .microarchitecture = "P6", .codeName = "Cascades", .technology = "0.18 micron"},
    // [AP-485] model 0Bh: Pentium III, Celeron; [kernel] INTEL_PENTIUM_III_TUALATIN
    {.vendor = I, .family = 6, .modelFirst = 0x0B, .modelLast = 0x0B,
     .microarchitecture = "P6", .codeName = "Tualatin", .technology = "0.13 micron"},
    // [AP-485] model 0Dh: Pentium M, 90 nm; [kernel] INTEL_PENTIUM_M_DOTHAN; [dump] GenuineIntel00006D8_PM_Dothan
    {.vendor = I, .family = 6, .modelFirst = 0x0D, .modelLast = 0x0D,
     .microarchitecture = "Pentium M", .codeName = "Dothan", .technology = "90 nm"},
    // [ARK] Xeon LV/ULV dual-core, formerly Sossaman, on the Yonah model (the example spells ARK's product name:
    // uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0x0E, .modelLast = 0x0E,
     .brandContains = "Xeon", .microarchitecture = "Enhanced Pentium M", .codeName = "Sossaman",
     .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU            LV 2.00GHz"},
    // [AP-485] model 0Eh: Core Duo, Core Solo, 65 nm; [kernel] INTEL_CORE_YONAH
    {.vendor = I, .family = 6, .modelFirst = 0x0E, .modelLast = 0x0E,
     .microarchitecture = "Enhanced Pentium M", .codeName = "Yonah", .technology = "65 nm"},

    // [SDM] 06_15H: the EP80579 integrated processor, formerly Tolapai, a Pentium M core in an SoC
    {.vendor = I, .family = 6, .modelFirst = 0x15, .modelLast = 0x15,
     .microarchitecture = "Pentium M", .codeName = "Tolapai", .technology = "90 nm"},

    // Family 6 model 0Fh: every 65 nm Core 2 ([kernel] INTEL_CORE2_MEROM). Stepping 7
    // (B3) is only the four-core parts [ucode 06-0f-07]; otherwise the brand string's
    // processor number tells the desktop, mobile and server dies apart (Intel's
    // processor numbering: T/L/U/X7 mobile, Q quad, Xeon 30xx/32xx/51xx/53xx/72xx/73xx).
    // [ucode 06-0f-07] B3 stepping: four-core only; [ARK] Xeon X3200, formerly Kentsfield (the same die as the
    // Core 2 Quad, in one package)
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F, .steppingFirst = 7, .steppingLast = 7,
     .brandContains = " X32", .microarchitecture = "Core", .codeName = "Kentsfield", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           X3210  @ 2.13GHz"},
    // [ucode 06-0f-07] B3 stepping: four-core only; [ARK] Xeon 5300, formerly Clovertown
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F, .steppingFirst = 7, .steppingLast = 7,
     .brandContains = "Xeon", .microarchitecture = "Core", .codeName = "Clovertown", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           E5345  @ 2.33GHz"},
    // [ucode 06-0f-07]; [ARK] Core 2 Quad/Extreme QX6700, formerly Kentsfield; [dump]
    // GenuineIntel00006F7_Kentsfield
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F, .steppingFirst = 7, .steppingLast = 7,
     .microarchitecture = "Core", .codeName = "Kentsfield", .technology = "65 nm"},
    // [ARK] Xeon 5100, formerly Woodcrest
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " 51", .microarchitecture = "Core", .codeName = "Woodcrest", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU            5160  @ 3.00GHz"},
    // [ARK] Xeon 5300, formerly Clovertown
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "E53", .microarchitecture = "Core", .codeName = "Clovertown", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           E5310  @ 1.60GHz"},
    // [ARK] Xeon 5300, formerly Clovertown
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "X53", .microarchitecture = "Core", .codeName = "Clovertown", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           X5355  @ 2.66GHz"},
    // [ARK] Xeon 5300, formerly Clovertown
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "L53", .microarchitecture = "Core", .codeName = "Clovertown", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           L5320  @ 1.86GHz"},
    // [ARK] Xeon 7200/7300, formerly Tigerton
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "E72", .microarchitecture = "Core", .codeName = "Tigerton", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           E7220  @ 2.93GHz"},
    // [ARK] Xeon 7200/7300, formerly Tigerton
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "E73", .microarchitecture = "Core", .codeName = "Tigerton", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           E7340  @ 2.40GHz"},
    // [ARK] Xeon 7200/7300, formerly Tigerton
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "X73", .microarchitecture = "Core", .codeName = "Tigerton", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           X7350  @ 2.93GHz"},
    // [ARK] Xeon 7200/7300, formerly Tigerton
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "L73", .microarchitecture = "Core", .codeName = "Tigerton", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           L7345  @ 1.86GHz"},
    // [ARK] Xeon X3200 and Core 2 Quad Q6000, formerly Kentsfield
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "X32", .microarchitecture = "Core", .codeName = "Kentsfield", .technology = "65 nm",
     .example = "Intel(R) Xeon(R) CPU           X3230  @ 2.66GHz"},
    // [ARK] Xeon X3200 and Core 2 Quad Q6000, formerly Kentsfield
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = "Q6", .microarchitecture = "Core", .codeName = "Kentsfield", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 Quad CPU    Q6600  @ 2.40GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core T5xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " T5", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 CPU         T5600  @ 1.83GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core T7xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " T7", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 CPU         T7200  @ 2.00GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core L7xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " L7", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 CPU         L7400  @ 1.50GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core U7xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " U7", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 CPU         U7600  @ 1.20GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core X7xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " X7", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 Extreme CPU X7900  @ 2.80GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core T2xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " T2", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Pentium(R) Dual  CPU  T2390  @ 1.86GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core T3xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " T3", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Pentium(R) Dual  CPU  T3200  @ 2.00GHz"},
    // [ARK] mobile Core 2 / Pentium Dual-Core U2xxx, formerly Merom
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F,
     .brandContains = " U2", .microarchitecture = "Core", .codeName = "Merom", .technology = "65 nm",
     .example = "Intel(R) Core(TM)2 Solo CPU    U2200  @ 1.20GHz"},
    // [ARK] Core 2 Duo E6000/E4000, Xeon 3000, Pentium E2000, formerly Conroe (Allendale is its 2 MB die); [dump]
    // GenuineIntel00006F6_Conroe
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F, .steppingFirst = 0, .steppingLast = 6,
     .microarchitecture = "Core", .codeName = "Conroe", .technology = "65 nm"},
    // the same, past the four-core B3 stepping
    {.vendor = I, .family = 6, .modelFirst = 0x0F, .modelLast = 0x0F, .steppingFirst = 8, .steppingLast = 15,
     .microarchitecture = "Core", .codeName = "Conroe", .technology = "65 nm"},
    // [kernel] INTEL_CORE2_MEROM_L; [ARK] Celeron 400 desktop, formerly Conroe-L
    {.vendor = I, .family = 6, .modelFirst = 0x16, .modelLast = 0x16,
     .brandContains = " 4", .microarchitecture = "Core", .codeName = "Conroe-L", .technology = "65 nm",
     .example = "Intel(R) Celeron(R) CPU          430  @ 1.80GHz"},
    // [ARK] Celeron 220, formerly Conroe-L
    {.vendor = I, .family = 6, .modelFirst = 0x16, .modelLast = 0x16,
     .brandContains = " 22", .microarchitecture = "Core", .codeName = "Conroe-L", .technology = "65 nm",
     .example = "Intel(R) Celeron(R) CPU          220  @ 1.20GHz"},
    // [kernel] INTEL_CORE2_MEROM_L; [ARK] Celeron M 500, formerly Merom-L
    {.vendor = I, .family = 6, .modelFirst = 0x16, .modelLast = 0x16,
     .microarchitecture = "Core", .codeName = "Merom-L", .technology = "65 nm"},

    // Family 6 model 17h: every 45 nm Core 2 ([kernel] INTEL_CORE2_PENRYN). Penryn is
    // the mobile die, Wolfdale the desktop one, Yorkfield two Wolfdale dies,
    // Harpertown the server four-core; the brand string's processor number decides.
    // [ARK] Core 2 Quad/Extreme mobile Q9000/Q9100/QX9300, formerly Penryn
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "Q9000", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Quad  CPU   Q9000  @ 2.00GHz"},
    // [ARK] Core 2 Quad/Extreme mobile Q9000/Q9100/QX9300, formerly Penryn
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "Q9100", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Quad  CPU   Q9100  @ 2.26GHz"},
    // [ARK] Core 2 Extreme QX9300, formerly Penryn: its brand string names it "Extreme CPU Q9300", the
    // desktop Q9300 "Quad CPU Q9300"
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "Extreme CPU Q9300", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Extreme CPU Q9300  @ 2.53GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E5405", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5405  @ 2.00GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E541", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5410  @ 2.33GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E542", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5420  @ 2.50GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E543", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5430  @ 2.66GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E544", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5440  @ 2.83GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E545", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5450  @ 3.00GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E546", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5462  @ 2.80GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E547", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5472  @ 3.00GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "X54", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           X5460  @ 3.16GHz"},
    // [ARK] Xeon 5400, formerly Harpertown
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "L54", .microarchitecture = "Penryn", .codeName = "Harpertown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           L5420  @ 2.50GHz"},
    // [ARK] Xeon 5200 (Wolfdale-DP) and 3100, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E52", .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5205  @ 1.86GHz"},
    // [ARK] Xeon 5200 (Wolfdale-DP) and 3100, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "X52", .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           X5260  @ 3.33GHz"},
    // [ARK] Xeon 5200 (Wolfdale-DP) and 3100, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "L52", .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           L5240  @ 3.00GHz"},
    // [ARK] Xeon 5200 (Wolfdale-DP) and 3100, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "E31", .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E3110  @ 3.00GHz"},
    // [ARK] Xeon 5200 (Wolfdale-DP) and 3100, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "L31", .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           L3110  @ 3.00GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "X33", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           X3360  @ 2.83GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "L33", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           L3360  @ 2.83GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "Q8", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Quad  CPU   Q8200  @ 2.33GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "Q9", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Quad  CPU   Q9550  @ 2.83GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "X96", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Extreme CPU X9650  @ 3.00GHz"},
    // [ARK] Core 2 Quad Q8000/Q9000, Extreme QX9650/QX9770, Xeon 3300, formerly Yorkfield
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = "X97", .microarchitecture = "Penryn", .codeName = "Yorkfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Extreme CPU X9770  @ 3.20GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "P7", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " P7", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     P7350  @ 2.00GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "P8", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " P8", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     P8400  @ 2.26GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "P9", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " P9", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     P9500  @ 2.53GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "T3", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " T3", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        T3000  @ 1.80GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "T4", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " T4", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Pentium(R) Dual-Core CPU       T4200  @ 2.00GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "T6", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " T6", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     T6600  @ 2.20GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "T8", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " T8", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     T8100  @ 2.10GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "T9", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " T9", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     T9300  @ 2.50GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "SU", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " SU", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     SU9400  @ 1.40GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "SL", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " SL", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     SL9400  @ 1.86GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "SP", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " SP", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     SP9400  @ 2.40GHz"},
    // [ARK] mobile Core 2 / Pentium / Celeron "X9", formerly Penryn; [dump] GenuineIntel0010676_Penryn (P8400)
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " X9", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Extreme CPU X9100  @ 3.06GHz"},
    // [ARK] mobile Core 2 Duo U9000, Core 2 Solo U3000 and the ULV Pentium U2000, formerly Penryn (public dumps:
    // "U9400", "U3500", "U2700")
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " U", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Core(TM)2 Duo CPU     U9400  @ 1.40GHz"},
    // [ARK] mobile Celeron 900, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 900 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        900  @ 2.20GHz"},
    // [ARK] mobile Celeron 925, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 925 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        925  @ 2.30GHz"},
    // [ARK] mobile Celeron 722, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 722 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        722  @ 1.20GHz"},
    // [ARK] mobile Celeron 723, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 723 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        723  @ 1.20GHz"},
    // [ARK] mobile Celeron 743, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 743 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        743  @ 1.30GHz"},
    // [ARK] mobile Celeron 763, formerly Penryn: the brand string pads the number with blanks
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .brandContains = " 763 ", .microarchitecture = "Penryn", .codeName = "Penryn", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        763  @ 1.40GHz"},
    // [ARK] Core 2 Duo E7000/E8000, Pentium E5000/E6000, Celeron E3000, formerly Wolfdale
    {.vendor = I, .family = 6, .modelFirst = 0x17, .modelLast = 0x17,
     .microarchitecture = "Penryn", .codeName = "Wolfdale", .technology = "45 nm"},

    // Family 6 Atom, Bonnell and Saltwell ([kernel] model list and its comments).
    // [kernel] INTEL_ATOM_BONNELL; [ARK] Atom Z500, formerly Silverthorne (stepping 2)
    {.vendor = I, .family = 6, .modelFirst = 0x1C, .modelLast = 0x1C, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = " Z5", .microarchitecture = "Bonnell", .codeName = "Silverthorne", .technology = "45 nm",
     .example = "Intel(R) Atom(TM) CPU Z520   @ 1.33GHz"},
    // [kernel] INTEL_ATOM_BONNELL (Diamondville); [ucode 06-1c-02] stepping 2: Atom N270/230/330
    {.vendor = I, .family = 6, .modelFirst = 0x1C, .modelLast = 0x1C, .steppingFirst = 0, .steppingLast = 9,
     .microarchitecture = "Bonnell", .codeName = "Diamondville", .technology = "45 nm"},
    // [kernel] INTEL_ATOM_BONNELL (Pineview); [ucode 06-1c-0a] stepping 10: Atom N400/D400/D500
    {.vendor = I, .family = 6, .modelFirst = 0x1C, .modelLast = 0x1C, .steppingFirst = 10, .steppingLast = 15,
     .microarchitecture = "Bonnell", .codeName = "Pineview", .technology = "45 nm"},
    // [ARK] Atom E600 (embedded), formerly Tunnel Creek, on the Lincroft model
    {.vendor = I, .family = 6, .modelFirst = 0x26, .modelLast = 0x26,
     .brandContains = " E6", .microarchitecture = "Bonnell", .codeName = "Tunnel Creek", .technology = "45 nm",
     .example = "Intel(R) Atom(TM) CPU E640   @ 1.00GHz"},
    // [kernel] INTEL_ATOM_BONNELL_MID (Lincroft); [ARK] Atom Z600
    {.vendor = I, .family = 6, .modelFirst = 0x26, .modelLast = 0x26,
     .microarchitecture = "Bonnell", .codeName = "Lincroft", .technology = "45 nm"},
    // [kernel] INTEL_ATOM_SALTWELL_MID (Penwell); [ARK] Atom Z2400
    {.vendor = I, .family = 6, .modelFirst = 0x27, .modelLast = 0x27,
     .microarchitecture = "Saltwell", .codeName = "Penwell", .technology = "32 nm"},
    // [kernel] INTEL_ATOM_SALTWELL_TABLET (Cloverview); [ARK] Atom Z2700
    {.vendor = I, .family = 6, .modelFirst = 0x35, .modelLast = 0x35,
     .microarchitecture = "Saltwell", .codeName = "Cloverview", .technology = "32 nm"},
    // [ARK] Atom S1200, formerly Centerton, on the Cedarview model
    {.vendor = I, .family = 6, .modelFirst = 0x36, .modelLast = 0x36,
     .brandContains = " S12", .microarchitecture = "Saltwell", .codeName = "Centerton", .technology = "32 nm",
     .example = "Intel(R) Atom(TM) CPU S1260 @ 2.00GHz"},
    // [kernel] INTEL_ATOM_SALTWELL (Cedarview); [ARK] Atom N2000/D2000
    {.vendor = I, .family = 6, .modelFirst = 0x36, .modelLast = 0x36,
     .microarchitecture = "Saltwell", .codeName = "Cedarview", .technology = "32 nm"},

    // Family 6, Nehalem and Westmere ([kernel] model list; code names per segment from [ARK]).
    // [kernel] INTEL_NEHALEM_EP; [ARK] Xeon 5500, formerly Gainestown
    {.vendor = I, .family = 6, .modelFirst = 0x1A, .modelLast = 0x1A,
     .brandContains = " E55", .microarchitecture = "Nehalem", .codeName = "Gainestown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           E5520  @ 2.27GHz"},
    // [kernel] INTEL_NEHALEM_EP; [ARK] Xeon 5500, formerly Gainestown
    {.vendor = I, .family = 6, .modelFirst = 0x1A, .modelLast = 0x1A,
     .brandContains = " X55", .microarchitecture = "Nehalem", .codeName = "Gainestown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           X5570  @ 2.93GHz"},
    // [kernel] INTEL_NEHALEM_EP; [ARK] Xeon 5500, formerly Gainestown
    {.vendor = I, .family = 6, .modelFirst = 0x1A, .modelLast = 0x1A,
     .brandContains = " L55", .microarchitecture = "Nehalem", .codeName = "Gainestown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           L5520  @ 2.27GHz"},
    // [kernel] INTEL_NEHALEM_EP; [ARK] Xeon 5500, formerly Gainestown
    {.vendor = I, .family = 6, .modelFirst = 0x1A, .modelLast = 0x1A,
     .brandContains = " W55", .microarchitecture = "Nehalem", .codeName = "Gainestown", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           W5580  @ 3.20GHz"},
    // [kernel] INTEL_NEHALEM_EP; [ARK] Core i7-900, Xeon 3500, formerly Bloomfield; [dump] libcpuid
    // intel-core-i7-cpu-920
    {.vendor = I, .family = 6, .modelFirst = 0x1A, .modelLast = 0x1A,
     .microarchitecture = "Nehalem", .codeName = "Bloomfield", .technology = "45 nm"},
    // [kernel] INTEL_CORE2_DUNNINGTON; [ARK] Xeon 7400, formerly Dunnington
    {.vendor = I, .family = 6, .modelFirst = 0x1D, .modelLast = 0x1D,
     .microarchitecture = "Penryn", .codeName = "Dunnington", .technology = "45 nm"},
    // [ARK] Celeron P1053 (embedded), formerly Jasper Forest
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " P1053", .microarchitecture = "Nehalem", .codeName = "Jasper Forest", .technology = "45 nm",
     .example = "Intel(R) Celeron(R) CPU        P1053  @ 1.33GHz"},
    // [ARK] Xeon C5500/C3500 (embedded), formerly Jasper Forest
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " EC55", .microarchitecture = "Nehalem", .codeName = "Jasper Forest", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           EC5549  @ 2.53GHz"},
    // [ARK] Xeon C5500/C3500 (embedded), formerly Jasper Forest
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " LC55", .microarchitecture = "Nehalem", .codeName = "Jasper Forest", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           LC5518  @ 1.73GHz"},
    // [ARK] Xeon C5500/C3500 (embedded), formerly Jasper Forest
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " EC35", .microarchitecture = "Nehalem", .codeName = "Jasper Forest", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           EC3539  @ 2.13GHz"},
    // [ARK] Xeon C5500/C3500 (embedded), formerly Jasper Forest
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " LC35", .microarchitecture = "Nehalem", .codeName = "Jasper Forest", .technology = "45 nm",
     .example = "Intel(R) Xeon(R) CPU           LC3518  @ 1.73GHz"},
    // [ARK] Core i7-700QM/800QM/900XM mobile (brand "Q 720"), formerly Clarksfield
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " Q ", .microarchitecture = "Nehalem", .codeName = "Clarksfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM) i7 CPU       Q 720  @ 1.60GHz"},
    // [ARK] Core i7-700QM/800QM/900XM mobile (brand "Q 720"), formerly Clarksfield
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .brandContains = " X ", .microarchitecture = "Nehalem", .codeName = "Clarksfield", .technology = "45 nm",
     .example = "Intel(R) Core(TM) i7 CPU       X 920  @ 2.00GHz"},
    // [kernel] INTEL_NEHALEM; [ARK] Core i5-700, i7-800, Xeon 3400, formerly Lynnfield; [dump]
    // GenuineIntel00106E5_Lynnfield
    {.vendor = I, .family = 6, .modelFirst = 0x1E, .modelLast = 0x1E,
     .microarchitecture = "Nehalem", .codeName = "Lynnfield", .technology = "45 nm"},
    // [kernel] INTEL_NEHALEM_G (Auburndale / Havendale): announced, not known to have shipped
    {.vendor = I, .family = 6, .modelFirst = 0x1F, .modelLast = 0x1F,
     .microarchitecture = "Nehalem", .codeName = "Havendale", .technology = "45 nm"},
    // [kernel] INTEL_WESTMERE; [ARK] Core i3/i5/i7 mobile (brand "M 520"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " M ", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Core(TM) i5 CPU       M 520  @ 2.40GHz"},
    // [ARK] mobile Core, Pentium and Celeron (brand "U"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " U ", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Core(TM) i7 CPU       U 640  @ 1.20GHz"},
    // [ARK] mobile Core, Pentium and Celeron (brand "P6"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " P6", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Pentium(R) CPU        P6100  @ 2.00GHz"},
    // [ARK] mobile Core, Pentium and Celeron (brand "P4"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " P4", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Celeron(R) CPU        P4500  @ 1.87GHz"},
    // [ARK] mobile Core, Pentium and Celeron (brand "U3"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " U3", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Celeron(R) CPU        U3400  @ 1.07GHz"},
    // [ARK] mobile Core, Pentium and Celeron (brand "U5"), formerly Arrandale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .brandContains = " U5", .microarchitecture = "Westmere", .codeName = "Arrandale", .technology = "32 nm",
     .example = "Intel(R) Pentium(R) CPU        U5400  @ 1.20GHz"},
    // [kernel] INTEL_WESTMERE; [ARK] Core i3-500, i5-600, formerly Clarkdale; [dump] GenuineIntel0020652_Clarkdale
    {.vendor = I, .family = 6, .modelFirst = 0x25, .modelLast = 0x25,
     .microarchitecture = "Westmere", .codeName = "Clarkdale", .technology = "32 nm"},
    // [kernel] INTEL_WESTMERE_EP; [ARK] Core i7-970/980X/990X, Xeon W3600, formerly Gulftown
    {.vendor = I, .family = 6, .modelFirst = 0x2C, .modelLast = 0x2C,
     .brandContains = "Core", .microarchitecture = "Westmere", .codeName = "Gulftown", .technology = "32 nm",
     .example = "Intel(R) Core(TM) i7 CPU       X 990  @ 3.47GHz"},
    // [kernel] INTEL_WESTMERE_EP; [ARK] Core i7-970/980X/990X, Xeon W3600, formerly Gulftown
    {.vendor = I, .family = 6, .modelFirst = 0x2C, .modelLast = 0x2C,
     .brandContains = " W36", .microarchitecture = "Westmere", .codeName = "Gulftown", .technology = "32 nm",
     .example = "Intel(R) Xeon(R) CPU           W3680  @ 3.33GHz"},
    // [kernel] INTEL_WESTMERE_EP; [ARK] Xeon 5600, formerly Westmere-EP
    {.vendor = I, .family = 6, .modelFirst = 0x2C, .modelLast = 0x2C,
     .microarchitecture = "Westmere", .codeName = "Westmere-EP", .technology = "32 nm"},
    // [kernel] INTEL_NEHALEM_EX; [ARK] Xeon 6500/7500, formerly Nehalem-EX (Beckton)
    {.vendor = I, .family = 6, .modelFirst = 0x2E, .modelLast = 0x2E,
     .microarchitecture = "Nehalem", .codeName = "Beckton", .technology = "45 nm"},
    // [kernel] INTEL_WESTMERE_EX; [ARK] Xeon E7, formerly Westmere-EX
    {.vendor = I, .family = 6, .modelFirst = 0x2F, .modelLast = 0x2F,
     .microarchitecture = "Westmere", .codeName = "Westmere-EX", .technology = "32 nm"},

    // Family 6, Sandy Bridge to Broadwell ([kernel] model list; [ucode] steppings; [ARK] code names).
    // [kernel] INTEL_SANDYBRIDGE; [dump] GenuineIntel00206A7_SandyBridge
    {.vendor = I, .family = 6, .modelFirst = 0x2A, .modelLast = 0x2A,
     .microarchitecture = "Sandy Bridge", .codeName = "Sandy Bridge", .technology = "32 nm"},
    // [kernel] INTEL_SANDYBRIDGE_X; [ARK] Core i7-3900/3800, formerly Sandy Bridge-E
    {.vendor = I, .family = 6, .modelFirst = 0x2D, .modelLast = 0x2D,
     .brandContains = "Core", .microarchitecture = "Sandy Bridge", .codeName = "Sandy Bridge-E",
     .technology = "32 nm",
     .example = "Intel(R) Core(TM) i7-3930K CPU @ 3.20GHz"},
    // [ARK] Xeon E5-2400, formerly Sandy Bridge EN (the EP die for the single-QPI socket)
    {.vendor = I, .family = 6, .modelFirst = 0x2D, .modelLast = 0x2D,
     .brandContains = "E5-24", .microarchitecture = "Sandy Bridge", .codeName = "Sandy Bridge-EN",
     .technology = "32 nm",
     .example = "Intel(R) Xeon(R) CPU E5-2420 0 @ 1.90GHz"},
    // [kernel] INTEL_SANDYBRIDGE_X; [ARK] Xeon E5-2600/4600/1600, formerly Sandy Bridge-EP
    {.vendor = I, .family = 6, .modelFirst = 0x2D, .modelLast = 0x2D,
     .microarchitecture = "Sandy Bridge", .codeName = "Sandy Bridge-EP", .technology = "32 nm"},
    // [kernel] INTEL_IVYBRIDGE; [dump] GenuineIntel00306A9_IvyBridge
    {.vendor = I, .family = 6, .modelFirst = 0x3A, .modelLast = 0x3A,
     .microarchitecture = "Ivy Bridge", .codeName = "Ivy Bridge", .technology = "22 nm"},
    // [ucode] IVT-EX D1 06-3e-07: Xeon E7 v2
    {.vendor = I, .family = 6, .modelFirst = 0x3E, .modelLast = 0x3E, .steppingFirst = 7, .steppingLast = 7,
     .microarchitecture = "Ivy Bridge", .codeName = "Ivy Bridge-EX", .technology = "22 nm"},
    // [kernel] INTEL_IVYBRIDGE_X; [ARK] Core i7-4900/4800, formerly Ivy Bridge-E
    {.vendor = I, .family = 6, .modelFirst = 0x3E, .modelLast = 0x3E, .steppingFirst = 0, .steppingLast = 6,
     .brandContains = "Core", .microarchitecture = "Ivy Bridge", .codeName = "Ivy Bridge-E", .technology = "22 nm",
     .example = "Intel(R) Core(TM) i7-4930K CPU @ 3.40GHz"},
    // [ARK] Xeon E5-2400 v2, formerly Ivy Bridge EN
    {.vendor = I, .family = 6, .modelFirst = 0x3E, .modelLast = 0x3E, .steppingFirst = 0, .steppingLast = 6,
     .brandContains = "E5-24", .microarchitecture = "Ivy Bridge", .codeName = "Ivy Bridge-EN", .technology = "22 nm",
     .example = "Intel(R) Xeon(R) CPU E5-2470 v2 @ 2.40GHz"},
    // [kernel] INTEL_IVYBRIDGE_X; [ucode] IVT C0/M1 06-3e-04: Xeon E5 v2
    {.vendor = I, .family = 6, .modelFirst = 0x3E, .modelLast = 0x3E, .steppingFirst = 0, .steppingLast = 6,
     .microarchitecture = "Ivy Bridge", .codeName = "Ivy Bridge-EP", .technology = "22 nm"},
    // [kernel] INTEL_HASWELL; [dump] GenuineIntel00306C3_Haswell2
    {.vendor = I, .family = 6, .modelFirst = 0x3C, .modelLast = 0x3C,
     .microarchitecture = "Haswell", .codeName = "Haswell", .technology = "22 nm"},
    // [ucode] HSX-EX E0 06-3f-04: Xeon E7 v3
    {.vendor = I, .family = 6, .modelFirst = 0x3F, .modelLast = 0x3F, .steppingFirst = 4, .steppingLast = 4,
     .microarchitecture = "Haswell", .codeName = "Haswell-EX", .technology = "22 nm"},
    // [kernel] INTEL_HASWELL_X; [ucode] HSX-E/EP C0/M1/R2 06-3f-02: Core Gen4 X series
    {.vendor = I, .family = 6, .modelFirst = 0x3F, .modelLast = 0x3F, .steppingFirst = 0, .steppingLast = 3,
     .brandContains = "Core", .microarchitecture = "Haswell", .codeName = "Haswell-E", .technology = "22 nm",
     .example = "Intel(R) Core(TM) i7-5960X CPU @ 3.00GHz"},
    // [kernel] INTEL_HASWELL_X; [ucode] HSX-E/EP 06-3f-02: Xeon E5 v3
    {.vendor = I, .family = 6, .modelFirst = 0x3F, .modelLast = 0x3F, .steppingFirst = 0, .steppingLast = 3,
     .microarchitecture = "Haswell", .codeName = "Haswell-EP", .technology = "22 nm"},
    // [kernel] INTEL_HASWELL_L; [ucode] HSW-U C0/D0 06-45-01
    {.vendor = I, .family = 6, .modelFirst = 0x45, .modelLast = 0x45,
     .microarchitecture = "Haswell", .codeName = "Haswell-ULT", .technology = "22 nm"},
    // [kernel] INTEL_HASWELL_G; [ucode] HSW-H C0 06-46-01 (Iris Pro with eDRAM, formerly Crystal Well)
    {.vendor = I, .family = 6, .modelFirst = 0x46, .modelLast = 0x46,
     .microarchitecture = "Haswell", .codeName = "Crystal Well", .technology = "22 nm"},
    // [kernel] INTEL_BROADWELL; [ARK] Core M-5Y00, formerly Broadwell-Y
    {.vendor = I, .family = 6, .modelFirst = 0x3D, .modelLast = 0x3D,
     .brandContains = "5Y", .microarchitecture = "Broadwell", .codeName = "Broadwell-Y", .technology = "14 nm",
     .example = "Intel(R) Core(TM) M-5Y71 CPU @ 1.20GHz"},
    // [kernel] INTEL_BROADWELL; [ucode] BDW-U/Y E0/F0 06-3d-04
    {.vendor = I, .family = 6, .modelFirst = 0x3D, .modelLast = 0x3D,
     .microarchitecture = "Broadwell", .codeName = "Broadwell-U", .technology = "14 nm"},
    // [kernel] INTEL_BROADWELL_G; [ucode] BDW-H/E3 E0/G0 06-47-01; [dump] libcpuid intel-core-i7-5775c-cpu
    {.vendor = I, .family = 6, .modelFirst = 0x47, .modelLast = 0x47,
     .microarchitecture = "Broadwell", .codeName = "Broadwell-H", .technology = "14 nm"},
    // [kernel] INTEL_BROADWELL_X; [ARK] Core i7-6900/6800, formerly Broadwell-E
    {.vendor = I, .family = 6, .modelFirst = 0x4F, .modelLast = 0x4F,
     .brandContains = "Core", .microarchitecture = "Broadwell", .codeName = "Broadwell-E", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-6950X CPU @ 3.00GHz"},
    // [kernel] INTEL_BROADWELL_X; [ARK] Xeon E7 v4, formerly Broadwell-EX
    {.vendor = I, .family = 6, .modelFirst = 0x4F, .modelLast = 0x4F,
     .brandContains = "E7-", .microarchitecture = "Broadwell", .codeName = "Broadwell-EX", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) CPU E7-8890 v4 @ 2.20GHz"},
    // [kernel] INTEL_BROADWELL_X; [ucode] BDX-ML B0/M0/R0 06-4f-01: Xeon E5 v4
    {.vendor = I, .family = 6, .modelFirst = 0x4F, .modelLast = 0x4F,
     .microarchitecture = "Broadwell", .codeName = "Broadwell-EP", .technology = "14 nm"},
    // [kernel] INTEL_BROADWELL_D; [ucode] BDX-DE 06-56-0x: Xeon D-1500
    {.vendor = I, .family = 6, .modelFirst = 0x56, .modelLast = 0x56,
     .microarchitecture = "Broadwell", .codeName = "Broadwell-DE", .technology = "14 nm"},

    // Family 6, Skylake and the lines built on its core ([kernel]: "Sky Lake" for
    // Kaby, Coffee, Whiskey, Amber and Comet Lake). Models 55h, 8Eh and 9Eh are
    // several products each: the stepping decides first ([kernel] comments, [ucode]
    // platform list); where one stepping is several lines, the processor number in
    // the brand string ([ARK]).
    // [kernel] INTEL_SKYLAKE_L; [ucode] SKL-U/Y D0 06-4e-03; [dump] GenuineIntel00406E3_Skylake
    {.vendor = I, .family = 6, .modelFirst = 0x4E, .modelLast = 0x4E,
     .microarchitecture = "Skylake", .codeName = "Skylake", .technology = "14 nm"},
    // [kernel] INTEL_SKYLAKE; [ucode] SKL-H/S R0/N0 06-5e-03; [dump] libcpuid intel-core-i7-6700k-cpu
    {.vendor = I, .family = 6, .modelFirst = 0x5E, .modelLast = 0x5E,
     .microarchitecture = "Skylake", .codeName = "Skylake", .technology = "14 nm"},
    // [kernel] INTEL_SKYLAKE_X; [ARK] Core i7/i9-7000X/9000X, formerly Skylake-X
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 0, .steppingLast = 4,
     .brandContains = "Core", .microarchitecture = "Skylake", .codeName = "Skylake-X", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i9-7900X CPU @ 3.30GHz"},
    // [ARK] Xeon W-2100, formerly Skylake-W
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 0, .steppingLast = 4,
     .brandContains = "W-21", .microarchitecture = "Skylake", .codeName = "Skylake-W", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) W-2145 CPU @ 3.70GHz"},
    // [ucode] SKX-D M1 06-55-04: Xeon D-2100
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 0, .steppingLast = 4,
     .brandContains = "D-21", .microarchitecture = "Skylake", .codeName = "Skylake-D", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) D-2146NT CPU @ 2.30GHz"},
    // [ucode] SKX-SP B1 06-55-03, H0/M0/U0 06-55-04: Xeon Scalable
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 0, .steppingLast = 4,
     .microarchitecture = "Skylake", .codeName = "Skylake-SP", .technology = "14 nm"},
    // [kernel] CASCADELAKE_X s: 7; [ARK] Core i9-10900X, formerly Cascade Lake-X
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 5, .steppingLast = 7,
     .brandContains = "Core", .microarchitecture = "Skylake", .codeName = "Cascade Lake-X", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i9-10980XE CPU @ 3.00GHz"},
    // [ARK] Xeon W-2200, formerly Cascade Lake-W
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 5, .steppingLast = 7,
     .brandContains = "W-22", .microarchitecture = "Skylake", .codeName = "Cascade Lake-W", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) W-2295 CPU @ 3.00GHz"},
    // [ARK] Xeon W-3200, formerly Cascade Lake-W
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 5, .steppingLast = 7,
     .brandContains = "W-32", .microarchitecture = "Skylake", .codeName = "Cascade Lake-W", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) W-3275 CPU @ 2.50GHz"},
    // [kernel] CASCADELAKE_X s: 7; [ucode] CLX-SP B0 06-55-06, B1 06-55-07: Xeon Scalable Gen2
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 5, .steppingLast = 7,
     .microarchitecture = "Skylake", .codeName = "Cascade Lake-SP", .technology = "14 nm"},
    // [kernel] COOPERLAKE_X s: 11; [ucode] CPX-SP A1 06-55-0b: Xeon Scalable Gen3
    {.vendor = I, .family = 6, .modelFirst = 0x55, .modelLast = 0x55, .steppingFirst = 10, .steppingLast = 11,
     .microarchitecture = "Skylake", .codeName = "Cooper Lake", .technology = "14 nm"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 8100Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "8100Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) m3-8100Y CPU @ 1.10GHz"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 8200Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "8200Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8200Y CPU @ 1.30GHz"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 8210Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "8210Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8210Y CPU @ 1.60GHz"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 8310Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "8310Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8310Y CPU @ 1.60GHz"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 8500Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "8500Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8500Y CPU @ 1.50GHz"},
    // [kernel] AMBERLAKE_L s: 9; [ucode] AML-Y22 H0 06-8e-09; [ARK] 4425Y, formerly Amber Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 9, .steppingLast = 9,
     .brandContains = "4425Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Pentium(R) Gold 4425Y CPU @ 1.70GHz"},
    // [kernel] INTEL_KABYLAKE_L; [ucode] KBL-U/Y H0 06-8e-09: Core Gen7 mobile
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 0, .steppingLast = 9,
     .microarchitecture = "Skylake", .codeName = "Kaby Lake", .technology = "14 nm"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8109U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8109U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i3-8109U CPU @ 3.00GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8257U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8257U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8257U CPU @ 1.40GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8259U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8259U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8259U CPU @ 2.30GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8269U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8269U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8269U CPU @ 2.60GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8279U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8279U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8279U CPU @ 2.40GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8557U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8557U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8557U CPU @ 1.70GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8559U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8559U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8559U CPU @ 2.70GHz"},
    // [kernel] COFFEELAKE_L s: 10; [ucode] CFL-U43e D0 06-8e-0a; [ARK] 8569U, formerly Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .brandContains = "8569U", .microarchitecture = "Skylake", .codeName = "Coffee Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8569U CPU @ 2.80GHz"},
    // [ucode] KBL-R U0 06-8e-0a: Core Gen8 mobile (i5-8250U, i7-8550U), formerly Kaby Lake R
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 10, .steppingLast = 10,
     .microarchitecture = "Skylake", .codeName = "Kaby Lake-R", .technology = "14 nm"},
    // [kernel] WHISKEYLAKE_L s: 11,12; [ucode] WHL-U W0 06-8e-0b
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 11, .steppingLast = 11,
     .microarchitecture = "Skylake", .codeName = "Whiskey Lake-U", .technology = "14 nm"},
    // [ucode] AML-Y42 V0 06-8e-0c: Core Gen10 Y (uncertain: the same notes list CML-Y42 on this stepping)
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 12, .steppingLast = 12,
     .brandContains = "0Y", .microarchitecture = "Skylake", .codeName = "Amber Lake", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-10210Y CPU @ 1.00GHz"},
    // [ucode] CML-U42 V0 06-8e-0c; [ARK] Core i3/i5/i7-10000U, formerly Comet Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 12, .steppingLast = 12,
     .brandContains = "-10", .microarchitecture = "Skylake", .codeName = "Comet Lake-U", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-10210U CPU @ 1.60GHz"},
    // [ucode] CML-U42 V0 06-8e-0c; [ARK] Pentium Gold 6405U, formerly Comet Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 12, .steppingLast = 12,
     .brandContains = "6405U", .microarchitecture = "Skylake", .codeName = "Comet Lake-U", .technology = "14 nm",
     .example = "Intel(R) Pentium(R) CPU 6405U @ 2.40GHz"},
    // [ucode] CML-U42 V0 06-8e-0c; [ARK] Celeron 5205U, formerly Comet Lake
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 12, .steppingLast = 12,
     .brandContains = "5205U", .microarchitecture = "Skylake", .codeName = "Comet Lake-U", .technology = "14 nm",
     .example = "Intel(R) Celeron(R) CPU 5205U @ 1.90GHz"},
    // [kernel] WHISKEYLAKE_L s: 11,12; [ucode] WHL-U V0 06-8e-0c; [dump] libcpuid intel-core-i5-8265u-cpu
    {.vendor = I, .family = 6, .modelFirst = 0x8E, .modelLast = 0x8E, .steppingFirst = 12, .steppingLast = 12,
     .microarchitecture = "Skylake", .codeName = "Whiskey Lake-U", .technology = "14 nm"},
    // [ucode] KBL-G/H/S/E3 B0 06-9e-09; [ARK] 8305G, formerly Kaby Lake G
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = "8305G", .microarchitecture = "Skylake", .codeName = "Kaby Lake-G", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i5-8305G CPU @ 2.80GHz"},
    // [ucode] KBL-G/H/S/E3 B0 06-9e-09; [ARK] 8705G, formerly Kaby Lake G
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = "8705G", .microarchitecture = "Skylake", .codeName = "Kaby Lake-G", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8705G CPU @ 3.10GHz"},
    // [ucode] KBL-G/H/S/E3 B0 06-9e-09; [ARK] 8706G, formerly Kaby Lake G
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = "8706G", .microarchitecture = "Skylake", .codeName = "Kaby Lake-G", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8706G CPU @ 3.10GHz"},
    // [ucode] KBL-G/H/S/E3 B0 06-9e-09; [ARK] 8709G, formerly Kaby Lake G
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = "8709G", .microarchitecture = "Skylake", .codeName = "Kaby Lake-G", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8709G CPU @ 3.10GHz"},
    // [ucode] KBL-G/H/S/E3 B0 06-9e-09; [ARK] 8809G, formerly Kaby Lake G
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .brandContains = "8809G", .microarchitecture = "Skylake", .codeName = "Kaby Lake-G", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8809G CPU @ 3.10GHz"},
    // [kernel] INTEL_KABYLAKE; [ucode] KBL-G/H/S/E3 B0 06-9e-09: Core Gen7, Xeon E3 v6
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 0, .steppingLast = 9,
     .microarchitecture = "Skylake", .codeName = "Kaby Lake", .technology = "14 nm"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "H CPU", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "H CPU", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-8750H CPU @ 2.20GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S R0 06-9e-0d; [ARK] mobile "HF CPU" (no graphics), formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "HF CPU", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i7-9750HF CPU @ 2.60GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "HK CPU", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "HK CPU", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Core(TM) i9-8950HK CPU @ 2.90GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "E-2176M", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "E-2176M", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) E-2176M  CPU @ 2.70GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "E-2186M", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "E-2186M", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) E-2186M  CPU @ 2.90GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "E-2276M", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "E-2276M", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) E-2276M  CPU @ 2.80GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-H/S U0, P0, R0 06-9e-0a/0c/0d; [ARK] mobile "E-2286M", formerly
    // Coffee Lake
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .brandContains = "E-2286M", .microarchitecture = "Skylake", .codeName = "Coffee Lake-H", .technology = "14 nm",
     .example = "Intel(R) Xeon(R) E-2286M  CPU @ 2.40GHz"},
    // [kernel] COFFEELAKE s: 10-13; [ucode] CFL-S U0/B0/P0 06-9e-0a/0b/0c; [dump] GenuineIntel00906EA_Coffeelake
    // (i7-8700K)
    {.vendor = I, .family = 6, .modelFirst = 0x9E, .modelLast = 0x9E, .steppingFirst = 10, .steppingLast = 13,
     .microarchitecture = "Skylake", .codeName = "Coffee Lake-S", .technology = "14 nm"},
    // [kernel] INTEL_COMETLAKE; [ucode] CML-H R1 06-a5-02: Core Gen10 mobile
    {.vendor = I, .family = 6, .modelFirst = 0xA5, .modelLast = 0xA5, .steppingFirst = 2, .steppingLast = 2,
     .microarchitecture = "Skylake", .codeName = "Comet Lake-H", .technology = "14 nm"},
    // [kernel] INTEL_COMETLAKE; [ucode] CML-S62 G1 06-a5-03, CML-S102 Q0 06-a5-05
    {.vendor = I, .family = 6, .modelFirst = 0xA5, .modelLast = 0xA5, .steppingFirst = 3, .steppingLast = 5,
     .microarchitecture = "Skylake", .codeName = "Comet Lake-S", .technology = "14 nm"},
    // [kernel] INTEL_COMETLAKE_L; [ucode] CML-U62 A0 06-a6-00, K1 06-a6-01
    {.vendor = I, .family = 6, .modelFirst = 0xA6, .modelLast = 0xA6,
     .microarchitecture = "Skylake", .codeName = "Comet Lake-U", .technology = "14 nm"},

    // Family 6, 10 nm and later big cores ([kernel] model list and its core names; [ARK] code names and process).
    // [kernel] INTEL_CANNONLAKE_L (Palm Cove); [ARK] Core i3-8121U, formerly Cannon Lake
    {.vendor = I, .family = 6, .modelFirst = 0x66, .modelLast = 0x66,
     .microarchitecture = "Palm Cove", .codeName = "Cannon Lake", .technology = "10 nm"},
    // [kernel] INTEL_ICELAKE_X; [ucode] ICX-SP 06-6a-06: Xeon Scalable Gen3
    {.vendor = I, .family = 6, .modelFirst = 0x6A, .modelLast = 0x6A,
     .microarchitecture = "Sunny Cove", .codeName = "Ice Lake-SP", .technology = "10 nm"},
    // [kernel] INTEL_ICELAKE_D; [ucode] ICL-D B0 06-6c-01: Xeon D-1700/D-2700
    {.vendor = I, .family = 6, .modelFirst = 0x6C, .modelLast = 0x6C,
     .microarchitecture = "Sunny Cove", .codeName = "Ice Lake-D", .technology = "10 nm"},
    // [kernel] INTEL_ICELAKE, INTEL_ICELAKE_L; [ucode] ICL-U/Y D1 06-7e-05; [dump] libcpuid
    // intel-core-i7-1065g7-cpu
    {.vendor = I, .family = 6, .modelFirst = 0x7D, .modelLast = 0x7E,
     .microarchitecture = "Sunny Cove", .codeName = "Ice Lake", .technology = "10 nm"},
    // [kernel] INTEL_LAKEFIELD (Sunny Cove / Tremont)
    {.vendor = I, .family = 6, .modelFirst = 0x8A, .modelLast = 0x8A,
     .microarchitecture = "Sunny Cove / Tremont", .codeName = "Lakefield", .technology = "10 nm"},
    // [kernel] INTEL_TIGERLAKE_L (Willow Cove); [ucode] TGL B0/B1 06-8c-01, TGL-R C0 06-8c-02; [dump]
    // GenuineIntel00806C1_TigerLake
    {.vendor = I, .family = 6, .modelFirst = 0x8C, .modelLast = 0x8C,
     .microarchitecture = "Willow Cove", .codeName = "Tiger Lake", .technology = "10 nm SuperFin"},
    // [kernel] INTEL_TIGERLAKE; [ucode] TGL-H R0 06-8d-01
    {.vendor = I, .family = 6, .modelFirst = 0x8D, .modelLast = 0x8D,
     .microarchitecture = "Willow Cove", .codeName = "Tiger Lake-H", .technology = "10 nm SuperFin"},
    // [kernel] INTEL_SAPPHIRERAPIDS_X (Golden Cove); [ucode] SPR-SP 06-8f-0x, SPR-HBM 06-8f-08; [dump]
    // GenuineIntel00806F8_SapphireRapids
    {.vendor = I, .family = 6, .modelFirst = 0x8F, .modelLast = 0x8F,
     .microarchitecture = "Golden Cove", .codeName = "Sapphire Rapids", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_ALDERLAKE; [ARK] Core i5/i7/i9-12000HX, formerly Alder Lake
    {.vendor = I, .family = 6, .modelFirst = 0x97, .modelLast = 0x97,
     .brandContains = "HX", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Alder Lake-HX",
     .technology = "Intel 7 (10 nm)",
     .example = "12th Gen Intel(R) Core(TM) i9-12900HX"},
    // [kernel] INTEL_ALDERLAKE (Golden Cove / Gracemont); [ucode] ADL C0 06-97-02, H0 06-97-05; [dump]
    // GenuineIntel0090672_AlderLake
    {.vendor = I, .family = 6, .modelFirst = 0x97, .modelLast = 0x97,
     .microarchitecture = "Golden Cove / Gracemont", .codeName = "Alder Lake-S", .technology = "Intel 7 (10 nm)"},
    // [ucode] AZB A0/R0 06-9a-04: Atom C1100 (E-cores only); the example spells ARK's product name (uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0x9A, .modelLast = 0x9A,
     .brandContains = "Atom", .microarchitecture = "Gracemont", .codeName = "Arizona Beach",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Atom(TM) C1110"},
    // [kernel] INTEL_ALDERLAKE_L; [ucode] ADL L0 06-9a-03, R0 06-9a-04
    {.vendor = I, .family = 6, .modelFirst = 0x9A, .modelLast = 0x9A,
     .microarchitecture = "Golden Cove / Gracemont", .codeName = "Alder Lake-P", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_ICELAKE_NNPI; [ARK] Nervana NNP-I 1000, formerly Spring Hill
    {.vendor = I, .family = 6, .modelFirst = 0x9D, .modelLast = 0x9D,
     .microarchitecture = "Sunny Cove", .codeName = "Spring Hill", .technology = "10 nm"},
    // [kernel] INTEL_ROCKETLAKE (Cypress Cove); [ucode] RKL-S B0 06-a7-01
    {.vendor = I, .family = 6, .modelFirst = 0xA7, .modelLast = 0xA7,
     .microarchitecture = "Cypress Cove", .codeName = "Rocket Lake", .technology = "14 nm"},
    // [kernel] INTEL_METEORLAKE_L; [ARK] Core Ultra 5/7 1x5U, formerly Meteor Lake
    {.vendor = I, .family = 6, .modelFirst = 0xAA, .modelLast = 0xAA,
     .brandContains = "5U", .microarchitecture = "Redwood Cove / Crestmont", .codeName = "Meteor Lake-U",
     .technology = "Intel 4 (7 nm)",
     .example = "Intel(R) Core(TM) Ultra 7 165U"},
    // [ARK] Core Ultra 5/7 1x4U, formerly Meteor Lake
    {.vendor = I, .family = 6, .modelFirst = 0xAA, .modelLast = 0xAA,
     .brandContains = "4U", .microarchitecture = "Redwood Cove / Crestmont", .codeName = "Meteor Lake-U",
     .technology = "Intel 4 (7 nm)",
     .example = "Intel(R) Core(TM) Ultra 5 134U"},
    // [kernel] INTEL_METEORLAKE_L; [ucode] MTL C0 06-aa-04; [dump] libcpuid intel-core-ultra-7-155h,
    // GenuineIntel00A06A4_MeteorLake (125H)
    {.vendor = I, .family = 6, .modelFirst = 0xAA, .modelLast = 0xAA,
     .microarchitecture = "Redwood Cove / Crestmont", .codeName = "Meteor Lake-H", .technology = "Intel 4 (7 nm)"},
    // [kernel] INTEL_METEORLAKE (Redwood Cove / Crestmont): the desktop die, not known to have shipped
    {.vendor = I, .family = 6, .modelFirst = 0xAC, .modelLast = 0xAC,
     .microarchitecture = "Redwood Cove / Crestmont", .codeName = "Meteor Lake", .technology = "Intel 4 (7 nm)"},
    // [kernel] INTEL_GRANITERAPIDS_X (Redwood Cove); [ARK] Xeon 6900P/6700P
    {.vendor = I, .family = 6, .modelFirst = 0xAD, .modelLast = 0xAD,
     .microarchitecture = "Redwood Cove", .codeName = "Granite Rapids", .technology = "Intel 3"},
    // [kernel] INTEL_GRANITERAPIDS_D; [ucode] GNR-D 06-ae-01
    {.vendor = I, .family = 6, .modelFirst = 0xAE, .modelLast = 0xAE,
     .microarchitecture = "Redwood Cove", .codeName = "Granite Rapids-D", .technology = "Intel 3"},
    // [kernel] INTEL_ARROWLAKE_U; [ARK] Core Ultra 200U, Intel 3
    {.vendor = I, .family = 6, .modelFirst = 0xB5, .modelLast = 0xB5,
     .microarchitecture = "Redwood Cove / Crestmont", .codeName = "Arrow Lake-U", .technology = "Intel 3"},
    // [ucode] RPL-E/HX/S B0 06-b7-01; [ARK] Core i7/i9-13000HX/14000HX
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "HX", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Raptor Lake-HX",
     .technology = "Intel 7 (10 nm)",
     .example = "13th Gen Intel(R) Core(TM) i9-13980HX"},
    // [ARK] Core 9 273PE, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Core(TM) 9 27", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 9 273PE"},
    // [ARK] Core 7 251TE, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Core(TM) 7 25", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 7 251TE"},
    // [ARK] Core 5 221E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Core(TM) 5 22", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 5 221E"},
    // [ARK] Core 5 211E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Core(TM) 5 21", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 5 211E"},
    // [ARK] Core 3 201E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Core(TM) 3 20", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 3 201E"},
    // [ucode] RPL-E/HX/S B0 06-b7-01; [ARK] Xeon E-2400
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .brandContains = "Xeon", .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Raptor Lake-E",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Xeon(R) E-2488"},
    // [kernel] INTEL_RAPTORLAKE (Raptor Cove / Enhanced Gracemont); [ucode] RPL-S B0 06-b7-01: Core Gen13/Gen14
    {.vendor = I, .family = 6, .modelFirst = 0xB7, .modelLast = 0xB7,
     .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Raptor Lake-S", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_RAPTORLAKE_P; [ucode] RPL-H/P/PX J0 06-ba-02, RPL-U Q0 06-ba-03
    {.vendor = I, .family = 6, .modelFirst = 0xBA, .modelLast = 0xBA,
     .microarchitecture = "Raptor Cove / Gracemont", .codeName = "Raptor Lake-P", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_LUNARLAKE_M (Lion Cove / Skymont); [ARK] Core Ultra 200V; [dump] libcpuid
    // intel-core-ultra-9-288v
    {.vendor = I, .family = 6, .modelFirst = 0xBD, .modelLast = 0xBD,
     .microarchitecture = "Lion Cove / Skymont", .codeName = "Lunar Lake", .technology = "TSMC N3B"},
    // [ucode] RPL-HX/S C0 06-bf-02 (uncertain: these dies carry Alder Lake's cores)
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "HX", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Raptor Lake-HX",
     .technology = "Intel 7 (10 nm)",
     .example = "13th Gen Intel(R) Core(TM) i7-13650HX"},
    // [ARK] Core 9 273PE, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "Core(TM) 9 27", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 9 273PTE"},
    // [ARK] Core 7 251TE, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "Core(TM) 7 25", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 7 251E"},
    // [ARK] Core 5 221E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "Core(TM) 5 22", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 5 223PE"},
    // [ARK] Core 5 211E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "Core(TM) 5 21", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 5 211E"},
    // [ARK] Core 3 201E, Core 200E series, formerly Bartlett Lake: hybrid, on Raptor Lake-S silicon
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .brandContains = "Core(TM) 3 20", .microarchitecture = "Golden Cove / Gracemont", .codeName = "Bartlett Lake-S",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 3 201TE"},
    // [kernel] INTEL_RAPTORLAKE_S; [ucode] RPL-HX/S C0 06-bf-02, RPL-S H0 06-bf-05 (uncertain: these dies carry
    // Alder Lake's cores)
    {.vendor = I, .family = 6, .modelFirst = 0xBF, .modelLast = 0xBF,
     .microarchitecture = "Golden Cove / Gracemont", .codeName = "Raptor Lake-S", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_ARROWLAKE_H (Lion Cove / Skymont); [ARK] Core Ultra 200H
    {.vendor = I, .family = 6, .modelFirst = 0xC5, .modelLast = 0xC5,
     .microarchitecture = "Lion Cove / Skymont", .codeName = "Arrow Lake-H", .technology = "TSMC N3B"},
    // [kernel] INTEL_ARROWLAKE; [ARK] Core Ultra 200HX
    {.vendor = I, .family = 6, .modelFirst = 0xC6, .modelLast = 0xC6,
     .brandContains = "HX", .microarchitecture = "Lion Cove / Skymont", .codeName = "Arrow Lake-HX",
     .technology = "TSMC N3B",
     .example = "Intel(R) Core(TM) Ultra 9 275HX"},
    // [kernel] INTEL_ARROWLAKE; [ARK] Core Ultra 200S
    {.vendor = I, .family = 6, .modelFirst = 0xC6, .modelLast = 0xC6,
     .microarchitecture = "Lion Cove / Skymont", .codeName = "Arrow Lake-S", .technology = "TSMC N3B"},
    // [kernel] INTEL_PANTHERLAKE_L (Cougar Cove / Darkmont); [ucode] PTL 06-cc-03; Intel 18A per Intel's
    // announcement
    {.vendor = I, .family = 6, .modelFirst = 0xCC, .modelLast = 0xCC,
     .microarchitecture = "Cougar Cove / Darkmont", .codeName = "Panther Lake", .technology = "Intel 18A"},
    // [kernel] INTEL_EMERALDRAPIDS_X (Raptor Cove); [ucode] EMR-SP A0/A1 06-cf-01/02: Xeon Scalable Gen5
    {.vendor = I, .family = 6, .modelFirst = 0xCF, .modelLast = 0xCF,
     .microarchitecture = "Raptor Cove", .codeName = "Emerald Rapids", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_WILDCATLAKE_L; [ucode] 06-d5-01 (cores and process per Intel's announcement: uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0xD5, .modelLast = 0xD5,
     .microarchitecture = "Cougar Cove / Darkmont", .codeName = "Wildcat Lake", .technology = "Intel 18A"},
    // [kernel] INTEL_BARTLETTLAKE (Raptor Cove)
    {.vendor = I, .family = 6, .modelFirst = 0xD7, .modelLast = 0xD7,
     .microarchitecture = "Raptor Cove", .codeName = "Bartlett Lake", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_PANTHERLAKE_R IFM(6, 0xE5) (Cougar Cove / Darkmont), a second Panther Lake model; its segment
    // and process not yet published: uncertain
    {.vendor = I, .family = 6, .modelFirst = 0xE5, .modelLast = 0xE5,
     .microarchitecture = "Cougar Cove / Darkmont", .codeName = "Panther Lake", .technology = ""},

    // Family 6 Atom, Silvermont on ([kernel] model list and its platform names; [ARK] code names and process).
    // [kernel] INTEL_ATOM_SILVERMONT (Bay Trail, Valleyview); [dump] GenuineIntel0030679_Silvermont (Atom E3827)
    {.vendor = I, .family = 6, .modelFirst = 0x37, .modelLast = 0x37,
     .microarchitecture = "Silvermont", .codeName = "Bay Trail", .technology = "22 nm"},
    // [kernel] INTEL_ATOM_SILVERMONT_MID (Merrifield); [ARK] Atom Z3400
    {.vendor = I, .family = 6, .modelFirst = 0x4A, .modelLast = 0x4A,
     .microarchitecture = "Silvermont", .codeName = "Merrifield", .technology = "22 nm"},
    // [kernel] INTEL_ATOM_AIRMONT (Cherry Trail, Braswell); [ARK] Atom x5/x7-Z8000, formerly Cherry Trail (the
    // Atom x5-E8000 is a Braswell)
    {.vendor = I, .family = 6, .modelFirst = 0x4C, .modelLast = 0x4C,
     .brandContains = "-Z8", .microarchitecture = "Airmont", .codeName = "Cherry Trail", .technology = "14 nm",
     .example = "Intel(R) Atom(TM) x5-Z8350  CPU @ 1.44GHz"},
    // [kernel] INTEL_ATOM_AIRMONT (Cherry Trail, Braswell); [ARK] Celeron/Pentium N3000, J3000, formerly Braswell
    {.vendor = I, .family = 6, .modelFirst = 0x4C, .modelLast = 0x4C,
     .microarchitecture = "Airmont", .codeName = "Braswell", .technology = "14 nm"},
    // [kernel] INTEL_ATOM_SILVERMONT_D (Avoton, Rangeley); [ARK] Atom C2000 (Rangeley shares the model)
    {.vendor = I, .family = 6, .modelFirst = 0x4D, .modelLast = 0x4D,
     .microarchitecture = "Silvermont", .codeName = "Avoton", .technology = "22 nm"},
    // [kernel] INTEL_XEON_PHI_KNL; [ARK] Xeon Phi x200
    {.vendor = I, .family = 6, .modelFirst = 0x57, .modelLast = 0x57,
     .microarchitecture = "Knights Landing", .codeName = "Knights Landing", .technology = "14 nm"},
    // [SDM] 06_5DH, [kernel] list patch (0x5D, "X3-C3000 based on Silvermont"): Atom x3-C3000, formerly SoFIA,
    // Silvermont cores made by TSMC; [ARK] Atom x3-C3130
    {.vendor = I, .family = 6, .modelFirst = 0x5D, .modelLast = 0x5D,
     .microarchitecture = "Silvermont", .codeName = "SoFIA", .technology = "TSMC 28 nm"},
    // [kernel] INTEL_ATOM_SILVERMONT_MID2 (Anniedale, the Moorefield SoC); [ARK] Atom Z3500
    {.vendor = I, .family = 6, .modelFirst = 0x5A, .modelLast = 0x5A,
     .microarchitecture = "Silvermont", .codeName = "Moorefield", .technology = "22 nm"},
    // [kernel] INTEL_ATOM_GOLDMONT (Apollo Lake); [ucode] APL 06-5c-09/0a
    {.vendor = I, .family = 6, .modelFirst = 0x5C, .modelLast = 0x5C,
     .microarchitecture = "Goldmont", .codeName = "Apollo Lake", .technology = "14 nm"},
    // [kernel] INTEL_ATOM_GOLDMONT_D (Denverton); [ARK] Atom C3000
    {.vendor = I, .family = 6, .modelFirst = 0x5F, .modelLast = 0x5F,
     .microarchitecture = "Goldmont", .codeName = "Denverton", .technology = "14 nm"},
    // [kernel] INTEL_ATOM_AIRMONT_NP (Lightning Mountain)
    {.vendor = I, .family = 6, .modelFirst = 0x75, .modelLast = 0x75,
     .microarchitecture = "Airmont", .codeName = "Lightning Mountain", .technology = "14 nm"},
    // [kernel] INTEL_ATOM_GOLDMONT_PLUS (Gemini Lake); [ucode] GKL B0 06-7a-01
    {.vendor = I, .family = 6, .modelFirst = 0x7A, .modelLast = 0x7A, .steppingFirst = 0, .steppingLast = 7,
     .microarchitecture = "Goldmont Plus", .codeName = "Gemini Lake", .technology = "14 nm"},
    // [ucode] GKL-R R0 06-7a-08; [ARK] Pentium Silver N5030, Celeron N4020/N4120, formerly Gemini Lake Refresh;
    // [dump] GenuineIntel00706A8_GoldmontPlus (N5030)
    {.vendor = I, .family = 6, .modelFirst = 0x7A, .modelLast = 0x7A, .steppingFirst = 8, .steppingLast = 15,
     .microarchitecture = "Goldmont Plus", .codeName = "Gemini Lake Refresh", .technology = "14 nm"},
    // [kernel] INTEL_XEON_PHI_KNM; [ARK] Xeon Phi 72x5
    {.vendor = I, .family = 6, .modelFirst = 0x85, .modelLast = 0x85,
     .microarchitecture = "Knights Mill", .codeName = "Knights Mill", .technology = "14 nm"},
    // [ARK] Atom P5900, formerly Snow Ridge, on the Jacobsville model (the example spells ARK's product name:
    // uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0x86, .modelLast = 0x86,
     .brandContains = " P59", .microarchitecture = "Tremont", .codeName = "Snow Ridge", .technology = "10 nm",
     .example = "Intel(R) Atom(TM) P5962B CPU @ 2.20GHz"},
    // [kernel] INTEL_ATOM_TREMONT_D (Jacobsville); [ARK] Atom P5900 (Snow Ridge shares the model)
    {.vendor = I, .family = 6, .modelFirst = 0x86, .modelLast = 0x86,
     .microarchitecture = "Tremont", .codeName = "Jacobsville", .technology = "10 nm"},
    // [kernel] INTEL_ATOM_TREMONT (Elkhart Lake); [ARK] Atom x6000E
    {.vendor = I, .family = 6, .modelFirst = 0x96, .modelLast = 0x96,
     .microarchitecture = "Tremont", .codeName = "Elkhart Lake", .technology = "10 nm"},
    // [kernel] INTEL_ATOM_TREMONT_L (Jasper Lake); [dump] libcpuid intel-celeron-n5100
    {.vendor = I, .family = 6, .modelFirst = 0x9C, .modelLast = 0x9C,
     .microarchitecture = "Tremont", .codeName = "Jasper Lake", .technology = "10 nm"},
    // [kernel] INTEL_ATOM_CRESTMONT_X (Sierra Forest); [ucode] SRF-SP C0 06-af-03: Xeon 6700E
    {.vendor = I, .family = 6, .modelFirst = 0xAF, .modelLast = 0xAF,
     .microarchitecture = "Crestmont", .codeName = "Sierra Forest", .technology = "Intel 3"},
    // [kernel] INTEL_ATOM_CRESTMONT (Grand Ridge); Intel 4 per Intel's announcement (uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0xB6, .modelLast = 0xB6,
     .microarchitecture = "Crestmont", .codeName = "Grand Ridge", .technology = "Intel 4 (7 nm)"},
    // [ucode] TWL N0 06-be-00 (the same signature as ADL-N); [ARK] N150, formerly Twin Lake
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .brandContains = "N150", .microarchitecture = "Gracemont", .codeName = "Twin Lake",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) N150"},
    // [ucode] TWL N0 06-be-00 (the same signature as ADL-N); [ARK] N250, formerly Twin Lake
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .brandContains = "N250", .microarchitecture = "Gracemont", .codeName = "Twin Lake",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) N250"},
    // [ucode] TWL N0 06-be-00 (the same signature as ADL-N); [ARK] N350, formerly Twin Lake
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .brandContains = "N350", .microarchitecture = "Gracemont", .codeName = "Twin Lake",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 3 N350"},
    // [ucode] TWL N0 06-be-00 (the same signature as ADL-N); [ARK] N355, formerly Twin Lake
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .brandContains = "N355", .microarchitecture = "Gracemont", .codeName = "Twin Lake",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Core(TM) 3 N355"},
    // [ARK] Atom x7000E/x7000C (embedded, network), formerly Amston Lake, on the Alder Lake-N die (the example
    // spells ARK's product name: uncertain)
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .brandContains = "Atom", .microarchitecture = "Gracemont", .codeName = "Amston Lake",
     .technology = "Intel 7 (10 nm)",
     .example = "Intel(R) Atom(TM) x7425E"},
    // [kernel] INTEL_ATOM_GRACEMONT (Alderlake N); [ucode] ADL-N N0 06-be-00: N50/N97/N100/N200, i3-N300/N305
    {.vendor = I, .family = 6, .modelFirst = 0xBE, .modelLast = 0xBE,
     .microarchitecture = "Gracemont", .codeName = "Alder Lake-N", .technology = "Intel 7 (10 nm)"},
    // [kernel] INTEL_ATOM_DARKMONT_X (Clearwater Forest); Intel 18A per Intel's announcement
    {.vendor = I, .family = 6, .modelFirst = 0xDD, .modelLast = 0xDD,
     .microarchitecture = "Darkmont", .codeName = "Clearwater Forest", .technology = "Intel 18A"},

    // Family 15: NetBurst. [kernel] INTEL_P4_* for models 1, 3, 4 and 6 ("also Xeon
    // Foster", "also Xeon Dempsey"); [AP-485] for models 0 and 2; [ucode] files
    // 0f-00-07 to 0f-06-04 for the steppings seen.
    // [AP-485] model 0: Pentium 4, 0.18 micron; [ucode 0f-00-07, 0f-00-0a]
    {.vendor = I, .family = 15, .modelFirst = 0x00, .modelLast = 0x00,
     .microarchitecture = "NetBurst", .codeName = "Willamette", .technology = "0.18 micron"},
    // [ARK] Xeon MP with 512 KB or 1 MB of L3, formerly Foster MP: the L3 shows in leaf 2's descriptors
    {.vendor = I, .family = 15, .modelFirst = 0x01, .modelLast = 0x01, .cache = CacheCondition::l3,
     .cacheMinKb = 1, .microarchitecture = "NetBurst", .codeName = "Foster MP", .technology = "0.18 micron",
     .example = "Intel(R) Xeon(TM) MP CPU 1.60GHz", .exampleKb = 1024},
    // [kernel] INTEL_P4_WILLAMETTE (also Xeon Foster)
    {.vendor = I, .family = 15, .modelFirst = 0x01, .modelLast = 0x01,
     .brandContains = "Xeon", .microarchitecture = "NetBurst", .codeName = "Foster", .technology = "0.18 micron",
     .example = "Intel(R) Xeon(TM) CPU 1.70GHz"},
    // [kernel] INTEL_P4_WILLAMETTE; [AP-485] model 1: Pentium 4, Celeron
    {.vendor = I, .family = 15, .modelFirst = 0x01, .modelLast = 0x01,
     .microarchitecture = "NetBurst", .codeName = "Willamette", .technology = "0.18 micron"},
    // [AP-485] model 2: Xeon MP; [ARK] formerly Gallatin
    {.vendor = I, .family = 15, .modelFirst = 0x02, .modelLast = 0x02,
     .brandContains = "Xeon(TM) MP", .microarchitecture = "NetBurst", .codeName = "Gallatin",
     .technology = "0.13 micron",
     .example = "Intel(R) Xeon(TM) MP CPU 2.80GHz"},
    // [AP-485] model 2: Xeon MP; [ARK] formerly Gallatin; the first steppings spell the brand in capitals (public
    // /proc/cpuinfo: "Intel(R) XEON(TM) MP CPU 2.00GHz", stepping 2)
    {.vendor = I, .family = 15, .modelFirst = 0x02, .modelLast = 0x02,
     .brandContains = "XEON(TM) MP", .microarchitecture = "NetBurst", .codeName = "Gallatin",
     .technology = "0.13 micron",
     .example = "Intel(R) XEON(TM) MP CPU 2.00GHz"},
    // [ARK] Xeon MP, Xeon DP with L3 and Pentium 4 Extreme Edition, formerly Gallatin: the brand string of the
    // Extreme Edition names a Pentium 4; its L3 (512 KB-4 MB) shows only in leaf 2's descriptors
    {.vendor = I, .family = 15, .modelFirst = 0x02, .modelLast = 0x02, .cache = CacheCondition::l3,
     .cacheMinKb = 1, .microarchitecture = "NetBurst", .codeName = "Gallatin", .technology = "0.13 micron",
     .example = "Intel(R) Pentium(R) 4 CPU 3.40GHz", .exampleKb = 2048},
    // [AP-485] model 2: Xeon; [ARK] formerly Prestonia
    {.vendor = I, .family = 15, .modelFirst = 0x02, .modelLast = 0x02,
     .brandContains = "Xeon", .microarchitecture = "NetBurst", .codeName = "Prestonia", .technology = "0.13 micron",
     .example = "Intel(R) Xeon(TM) CPU 2.80GHz"},
    // [AP-485] model 2: Pentium 4, Mobile Pentium 4-M, Celeron, 0.13 micron; [dump]
    // GenuineIntel0000F29_P4_Northwood
    {.vendor = I, .family = 15, .modelFirst = 0x02, .modelLast = 0x02,
     .microarchitecture = "NetBurst", .codeName = "Northwood", .technology = "0.13 micron"},
    // [ARK] Xeon 64-bit, formerly Nocona
    {.vendor = I, .family = 15, .modelFirst = 0x03, .modelLast = 0x03,
     .brandContains = "Xeon", .microarchitecture = "NetBurst", .codeName = "Nocona", .technology = "90 nm",
     .example = "Intel(R) Xeon(TM) CPU 3.20GHz"},
    // [kernel] INTEL_P4_PRESCOTT; [AP-485] model 3: Pentium 4, Celeron D, 90 nm; [dump]
    // GenuineIntel0000F34_P4_Prescott
    {.vendor = I, .family = 15, .modelFirst = 0x03, .modelLast = 0x03,
     .microarchitecture = "NetBurst", .codeName = "Prescott", .technology = "90 nm"},
    // [ARK] Pentium D 800, formerly Smithfield
    {.vendor = I, .family = 15, .modelFirst = 0x04, .modelLast = 0x04,
     .brandContains = "Pentium(R) D", .microarchitecture = "NetBurst", .codeName = "Smithfield",
     .technology = "90 nm",
     .example = "Intel(R) Pentium(R) D CPU 2.80GHz"},
    // [ARK] Xeon MP with 1-8 MB of L3, formerly Potomac (leaf 2's descriptors)
    {.vendor = I, .family = 15, .modelFirst = 0x04, .modelLast = 0x04, .cache = CacheCondition::l3,
     .cacheMinKb = 1, .microarchitecture = "NetBurst", .codeName = "Potomac", .technology = "90 nm",
     .example = "Intel(R) Xeon(TM) MP CPU 3.33GHz", .exampleKb = 8192},
    // [ARK] the 90 nm Xeon of model 4: Nocona (E0), Irwindale, Cranford, Potomac and Paxville, which neither
    // stepping nor brand string tells apart: the die is known, the product line is not
    {.vendor = I, .family = 15, .modelFirst = 0x04, .modelLast = 0x04,
     .brandContains = "Xeon", .microarchitecture = "NetBurst", .codeName = "", .technology = "90 nm",
     .example = "Intel(R) Xeon(TM) CPU 3.60GHz"},
    // [kernel] INTEL_P4_PRESCOTT_2M; [AP-485] model 4 (Prescott 2M)
    {.vendor = I, .family = 15, .modelFirst = 0x04, .modelLast = 0x04,
     .microarchitecture = "NetBurst", .codeName = "Prescott", .technology = "90 nm"},
    // [ARK] Xeon 7100 with 4-16 MB of L3, formerly Tulsa: its brand string names no number ("Intel(R) Xeon(TM)
    // CPU 3.40GHz"), its L3 tells it from Dempsey, which has none
    {.vendor = I, .family = 15, .modelFirst = 0x06, .modelLast = 0x06, .cache = CacheCondition::l3,
     .cacheMinKb = 1, .microarchitecture = "NetBurst", .codeName = "Tulsa", .technology = "65 nm",
     .example = "Intel(R) Xeon(TM) CPU 3.40GHz", .exampleKb = 16384},
    // [ARK] Pentium D 900, formerly Presler
    {.vendor = I, .family = 15, .modelFirst = 0x06, .modelLast = 0x06,
     .brandContains = "Pentium(R) D", .microarchitecture = "NetBurst", .codeName = "Presler", .technology = "65 nm",
     .example = "Intel(R) Pentium(R) D CPU 3.40GHz"},
    // [kernel] INTEL_P4_CEDARMILL (also Xeon Dempsey); [ARK] Xeon 5000
    {.vendor = I, .family = 15, .modelFirst = 0x06, .modelLast = 0x06,
     .brandContains = "Xeon", .microarchitecture = "NetBurst", .codeName = "Dempsey", .technology = "65 nm",
     .example = "Intel(R) Xeon(TM) CPU 3.00GHz"},
    // [kernel] INTEL_P4_CEDARMILL; [AP-485] model 6: Pentium 4, Celeron D, 65 nm
    {.vendor = I, .family = 15, .modelFirst = 0x06, .modelLast = 0x06,
     .microarchitecture = "NetBurst", .codeName = "Cedar Mill", .technology = "65 nm"},

    // Families 18 and 19 (12h, 13h): only what the kernel's model list names. The
    // process is left empty where Intel has not published it.
    // [kernel] INTEL_NOVALAKE IFM(18, 0x01) (Coyote Cove / Arctic Wolf); not yet released: uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x01, .modelLast = 0x01,
     .microarchitecture = "Coyote Cove / Arctic Wolf", .codeName = "Nova Lake", .technology = ""},
    // [kernel] INTEL_NOVALAKE_L IFM(18, 0x03) (Coyote Cove / Arctic Wolf), the mobile die; not yet released:
    // uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x03, .modelLast = 0x03,
     .microarchitecture = "Coyote Cove / Arctic Wolf", .codeName = "Nova Lake", .technology = ""},
    // [kernel] INTEL_RAZORLAKE IFM(18, 0x06); announced only: cores and process not published, uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x06, .modelLast = 0x06,
     .microarchitecture = "Razor Lake", .codeName = "Razor Lake", .technology = ""},
    // [kernel] INTEL_RAZORLAKE_L IFM(18, 0x07), the mobile die; announced only: uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x07, .modelLast = 0x07,
     .microarchitecture = "Razor Lake", .codeName = "Razor Lake-L", .technology = ""},
    // [kernel] INTEL_RAZORLAKE_U IFM(18, 0x09); announced only: uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x09, .modelLast = 0x09,
     .microarchitecture = "Razor Lake", .codeName = "Razor Lake-U", .technology = ""},
    // [kernel] INTEL_RAZORLAKE_S IFM(18, 0x0A); announced only: uncertain
    {.vendor = I, .family = 18, .modelFirst = 0x0A, .modelLast = 0x0A,
     .microarchitecture = "Razor Lake", .codeName = "Razor Lake-S", .technology = ""},
    // [kernel] INTEL_DIAMONDRAPIDS_X IFM(19, 0x01) (Panther Cove); Intel 18A per Intel's announcement; not yet
    // released: uncertain
    {.vendor = I, .family = 19, .modelFirst = 0x01, .modelLast = 0x01,
     .microarchitecture = "Panther Cove", .codeName = "Diamond Rapids", .technology = "Intel 18A"},
    // [kernel] INTEL_CORALRAPIDS_X IFM(19, 0x08); announced only: core and process not published, uncertain
    {.vendor = I, .family = 19, .modelFirst = 0x08, .modelLast = 0x08,
     .microarchitecture = "Coral Rapids", .codeName = "Coral Rapids", .technology = ""},
};

}  // namespace

std::span<const CatalogRow> intelCatalog() { return rows; }

}  // namespace quarnex::catalog
