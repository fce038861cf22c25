// AMD processors from the Am486 on, and Hygon's.
//
// Sources named on the rows:
//   RG      AMD's Revision Guide of that family (and model range): its
//           processor identification table gives CPUID Fn0000_0001_EAX of
//           every silicon revision.
//   illumos usr/src/uts/intel/os/cpuid_subr.c, which maps AMD's family,
//           model and stepping ranges onto silicon revisions from the
//           Revision Guides.
//   Linux   arch/x86/kernel/cpu/amd.c, the Zen generation model ranges.
//   AMD     AMD's product pages (code name and process of the product line),
//           used where one model number covers several product lines and the
//           brand string tells them apart.
//   dump    a public CPUID dump kept in tests/dumps/.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

constexpr CatalogVendor A = CatalogVendor::amd;
constexpr CatalogVendor H = CatalogVendor::hygon;

constexpr CatalogRow rows[] = {
    // ---- Family 15h: Bulldozer, Piledriver, Steamroller, Excavator ----
    // Model 01h (OR-B2) is one die, sold as Zambezi (FX), Interlagos
    // (Opteron 6200), Valencia (Opteron 4200) and Zurich (Opteron 3200).
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 62",
     .microarchitecture = "Bulldozer", .codeName = "Interlagos", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 42",
     .microarchitecture = "Bulldozer", .codeName = "Valencia", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 32",
     .microarchitecture = "Bulldozer", .codeName = "Zurich", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .microarchitecture = "Bulldozer",
     .codeName = "Zambezi", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh (OR-B2); dump FX-8150
    // Model 02h (OR-C0): Vishera (FX), Abu Dhabi (Opteron 6300), Seoul
    // (Opteron 4300), Delhi (Opteron 3300).
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 63",
     .microarchitecture = "Piledriver", .codeName = "Abu Dhabi", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 43",
     .microarchitecture = "Piledriver", .codeName = "Seoul", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 33",
     .microarchitecture = "Piledriver", .codeName = "Delhi", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .microarchitecture = "Piledriver",
     .codeName = "Vishera", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh (OR-C0); dump FX-8350
    {.vendor = A, .family = 0x15, .modelFirst = 0x10, .modelLast = 0x12, .microarchitecture = "Piledriver",
     .codeName = "Trinity", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 10h-1Fh (TN-A1 00610F01h); illumos
    {.vendor = A, .family = 0x15, .modelFirst = 0x13, .modelLast = 0x1F, .microarchitecture = "Piledriver",
     .codeName = "Richland", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 10h-1Fh (RL-A1 00610F31h)
    {.vendor = A, .family = 0x15, .modelFirst = 0x30, .modelLast = 0x37, .microarchitecture = "Steamroller",
     .codeName = "Kaveri", .technology = "GlobalFoundries 28 nm"},  // RG 15h 30h-3Fh (KV-A1 00630F01h); illumos
    {.vendor = A, .family = 0x15, .modelFirst = 0x38, .modelLast = 0x3F, .microarchitecture = "Steamroller",
     .codeName = "Godavari", .technology = "GlobalFoundries 28 nm"},  // RG 15h 30h-3Fh (GV-A1 00630F81h)
    {.vendor = A, .family = 0x15, .modelFirst = 0x60, .modelLast = 0x64, .microarchitecture = "Excavator",
     .codeName = "Carrizo", .technology = "GlobalFoundries 28 nm"},  // RG 15h 60h-6Fh (CZ-A0/A1); illumos; dump A8-7680
    // CZ-DDR4 and BR-A1 share 00660F51h (illumos); the parts sold with it are
    // Bristol Ridge.
    {.vendor = A, .family = 0x15, .modelFirst = 0x65, .modelLast = 0x6F, .microarchitecture = "Excavator",
     .codeName = "Bristol Ridge", .technology = "GlobalFoundries 28 nm"},  // RG 15h 60h-6Fh (BR-A1); illumos
    {.vendor = A, .family = 0x15, .modelFirst = 0x70, .modelLast = 0x7F, .microarchitecture = "Excavator",
     .codeName = "Stoney Ridge", .technology = "GlobalFoundries 28 nm"},  // RG 15h 70h-7Fh (ST-A0 00670F00h); illumos

    // ---- Family 16h: Jaguar, Puma ----
    // Models 00h-0Fh (KB-A1) are one die: Temash (A4-1200, A4-1250, A6-1450
    // tablets), Kyoto (Opteron X1100/X2100), Kabini (everything else).
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .brandContains = "A4-12",
     .microarchitecture = "Jaguar", .codeName = "Temash", .technology = "TSMC 28 nm"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .brandContains = "A6-14",
     .microarchitecture = "Jaguar", .codeName = "Temash", .technology = "TSMC 28 nm"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .brandContains = "Opteron",
     .microarchitecture = "Jaguar", .codeName = "Kyoto", .technology = "TSMC 28 nm"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .microarchitecture = "Jaguar",
     .codeName = "Kabini", .technology = "TSMC 28 nm"},  // RG 16h 00h-0Fh (KB-A1 00700F01h); illumos; dump A4-5000
    // Models 30h-3Fh (ML-A1): Mullins (the "Micro" tablet parts) and Beema.
    {.vendor = A, .family = 0x16, .modelFirst = 0x30, .modelLast = 0x3F, .brandContains = "Micro-",
     .microarchitecture = "Puma", .codeName = "Mullins", .technology = "GlobalFoundries 28 nm"},  // RG 16h 30h-3Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x30, .modelLast = 0x3F, .microarchitecture = "Puma",
     .codeName = "Beema", .technology = "GlobalFoundries 28 nm"},  // RG 16h 30h-3Fh (ML-A1 00730F01h); illumos

    // ---- Family 17h: Zen, Zen+, Zen 2 ----
    // Models 00h-07h (ZP, "Zeppelin") are one die: Naples (EPYC 7001),
    // Whitehaven (Threadripper 1000), Summit Ridge (Ryzen 1000).
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "EPYC",
     .microarchitecture = "Zen", .codeName = "Naples", .technology = "GlobalFoundries 14 nm"},  // RG 17h 00h-0Fh; illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "Threadripper",
     .microarchitecture = "Zen", .codeName = "Whitehaven", .technology = "GlobalFoundries 14 nm"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen",
     .codeName = "Summit Ridge", .technology = "GlobalFoundries 14 nm"},  // RG 17h 00h-0Fh (ZP-B1 00800F11h); dump 1500X
    // Models 08h-0Fh (PiR): Colfax (Threadripper 2000), Pinnacle Ridge (Ryzen 2000).
    {.vendor = A, .family = 0x17, .modelFirst = 0x08, .modelLast = 0x0F, .brandContains = "Threadripper",
     .microarchitecture = "Zen+", .codeName = "Colfax", .technology = "GlobalFoundries 12 nm"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen+",
     .codeName = "Pinnacle Ridge", .technology = "GlobalFoundries 12 nm"},  // illumos (PiR-B2 00800F82h)
    {.vendor = A, .family = 0x17, .modelFirst = 0x10, .modelLast = 0x17, .microarchitecture = "Zen",
     .codeName = "Raven Ridge", .technology = "GlobalFoundries 14 nm"},  // RG 17h 10h-1Fh (RV-B0/B1); illumos
    {.vendor = A, .family = 0x17, .modelFirst = 0x18, .modelLast = 0x1F, .microarchitecture = "Zen+",
     .codeName = "Picasso", .technology = "GlobalFoundries 12 nm"},  // RG 17h 10h-1Fh (PCO-B1 00810F81h); illumos
    {.vendor = A, .family = 0x17, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen",
     .codeName = "Dali", .technology = "GlobalFoundries 14 nm"},  // illumos (RV2X-A1 00820F01h)
    // Models 30h-3Fh (SSP, "Starship"): Castle Peak (Threadripper 3000), Rome (EPYC 7002).
    {.vendor = A, .family = 0x17, .modelFirst = 0x30, .modelLast = 0x3F, .brandContains = "Threadripper",
     .microarchitecture = "Zen 2", .codeName = "Castle Peak", .technology = "TSMC N7"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x30, .modelLast = 0x3F, .microarchitecture = "Zen 2",
     .codeName = "Rome", .technology = "TSMC N7"},  // RG 17h 30h-3Fh (SSP-B0 00830F10h); illumos
    // Models 40h-4Fh are Zen 2 (Linux) with no published product code name.
    {.vendor = A, .family = 0x17, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 2",
     .codeName = "", .technology = "TSMC N7"},  // Linux amd.c
    {.vendor = A, .family = 0x17, .modelFirst = 0x60, .modelLast = 0x67, .microarchitecture = "Zen 2",
     .codeName = "Renoir", .technology = "TSMC N7"},  // RG 17h 60h-6Fh (RN-A1 00860F01h); illumos; dump 4800H
    {.vendor = A, .family = 0x17, .modelFirst = 0x68, .modelLast = 0x6F, .microarchitecture = "Zen 2",
     .codeName = "Lucienne", .technology = "TSMC N7"},  // illumos (LCN-A1 00860F81h)
    {.vendor = A, .family = 0x17, .modelFirst = 0x70, .modelLast = 0x7F, .microarchitecture = "Zen 2",
     .codeName = "Matisse", .technology = "TSMC N7"},  // RG 17h 70h-7Fh (MTS-B0 00870F10h); illumos; dump 3900
    {.vendor = A, .family = 0x17, .modelFirst = 0x90, .modelLast = 0x97, .microarchitecture = "Zen 2",
     .codeName = "Van Gogh", .technology = "TSMC N7"},  // illumos; Linux amd.c
    {.vendor = A, .family = 0x17, .modelFirst = 0xA0, .modelLast = 0xAF, .microarchitecture = "Zen 2",
     .codeName = "Mendocino", .technology = "TSMC N6"},  // illumos; Linux amd.c

    // ---- Family 19h: Zen 3, Zen 3+, Zen 4, Zen 4c ----
    {.vendor = A, .family = 0x19, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen 3",
     .codeName = "Milan", .technology = "TSMC N7"},  // RG 19h 00h-0Fh (GN-B0/B1/B2 00A00F1xh); illumos
    {.vendor = A, .family = 0x19, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen 3",
     .codeName = "Chagall", .technology = "TSMC N7"},  // Threadripper PRO 5000WX, 00A00F82h (public dumps); illumos sTRX4
    {.vendor = A, .family = 0x19, .modelFirst = 0x10, .modelLast = 0x17, .microarchitecture = "Zen 4",
     .codeName = "Genoa", .technology = "TSMC N5"},  // RG 19h 10h-1Fh (RS-A0..B1 00A10F1xh); illumos
    {.vendor = A, .family = 0x19, .modelFirst = 0x18, .modelLast = 0x1F, .microarchitecture = "Zen 4",
     .codeName = "Storm Peak", .technology = "TSMC N5"},  // Threadripper 7000, 00A10F81h (public dumps); illumos TR5
    {.vendor = A, .family = 0x19, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen 3",
     .codeName = "Vermeer", .technology = "TSMC N7"},  // RG 19h 20h-2Fh (VMR-B0/B2 00A20F1xh); illumos; dump 5800X3D
    {.vendor = A, .family = 0x19, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 3+",
     .codeName = "Rembrandt", .technology = "TSMC N6"},  // RG 19h 40h-4Fh (RMB-B0/B1 00A40F4xh); illumos
    // Models 50h-5Fh (CZN-A0) are one die: Barcelo (Ryzen 5x25U and 7x30U
    // parts) and Cezanne.
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "25U",
     .microarchitecture = "Zen 3", .codeName = "Barcelo", .technology = "TSMC N7"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "30U",
     .microarchitecture = "Zen 3", .codeName = "Barcelo-R", .technology = "TSMC N7"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .microarchitecture = "Zen 3",
     .codeName = "Cezanne", .technology = "TSMC N7"},  // RG 19h 50h-5Fh (CZN-A0 00A50F00h); illumos; dump 5900HS
    // Models 60h-6Fh (RPL-B2) are one die: Dragon Range (Ryzen 7045HX
    // mobile) and Raphael.
    {.vendor = A, .family = 0x19, .modelFirst = 0x60, .modelLast = 0x6F, .brandContains = "HX",
     .microarchitecture = "Zen 4", .codeName = "Dragon Range", .technology = "TSMC N5"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x60, .modelLast = 0x6F, .microarchitecture = "Zen 4",
     .codeName = "Raphael", .technology = "TSMC N5"},  // RG 19h 61h (RPL-B2 00A60F12h); illumos; dump 7700X
    {.vendor = A, .family = 0x19, .modelFirst = 0x70, .modelLast = 0x74, .microarchitecture = "Zen 4",
     .codeName = "Phoenix", .technology = "TSMC N4"},  // RG 19h 70h-7Fh (PHX-A1 00A70F41h); illumos
    // Model 75h is the Phoenix die of the Ryzen 8040 mobile parts (Hawk
    // Point) and of the Ryzen 8000G desktop parts, which AMD names Phoenix.
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .brandContains = "G w/",
     .microarchitecture = "Zen 4", .codeName = "Phoenix", .technology = "TSMC N4"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .microarchitecture = "Zen 4",
     .codeName = "Hawk Point", .technology = "TSMC N4"},  // 00A70F52h (public dumps); AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x78, .modelLast = 0x7F, .microarchitecture = "Zen 4",
     .codeName = "Phoenix 2", .technology = "TSMC N4"},  // 00A70F80h (public dumps); illumos Phoenix range
    // Models A0h-AFh (RSDN) are one die: Siena (EPYC 8004) and Bergamo (EPYC 97x4).
    {.vendor = A, .family = 0x19, .modelFirst = 0xA0, .modelLast = 0xAF, .brandContains = "EPYC 8",
     .microarchitecture = "Zen 4c", .codeName = "Siena", .technology = "TSMC N5"},  // illumos (SP6); AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0xA0, .modelLast = 0xAF, .microarchitecture = "Zen 4c",
     .codeName = "Bergamo", .technology = "TSMC N5"},  // illumos (RSDN-A0..A2)

    // ---- Family 1Ah: Zen 5, Zen 5c ----
    {.vendor = A, .family = 0x1A, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen 5",
     .codeName = "Turin", .technology = "TSMC N4P"},  // illumos (BRH-A0..C1 00B00F2xh); Linux amd.c
    {.vendor = A, .family = 0x1A, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen 5",
     .codeName = "Shimada Peak", .technology = "TSMC N4P"},  // Threadripper 9000, 00B00F81h (public dumps)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x10, .modelLast = 0x1F, .microarchitecture = "Zen 5c",
     .codeName = "Turin", .technology = "TSMC N3E"},  // illumos (BRHD, "dense Turin"); AMD
    {.vendor = A, .family = 0x1A, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen 5",
     .codeName = "Strix Point", .technology = "TSMC N4P"},  // Linux amd.c; dump HX 370 (00B20F40h)
    // Models 40h-4Fh are one die: Fire Range (Ryzen 9000HX mobile) and Granite Ridge.
    {.vendor = A, .family = 0x1A, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "HX",
     .microarchitecture = "Zen 5", .codeName = "Fire Range", .technology = "TSMC N4P"},  // AMD
    {.vendor = A, .family = 0x1A, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 5",
     .codeName = "Granite Ridge", .technology = "TSMC N4P"},  // Linux amd.c; dump 9950X (00B40F40h)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x60, .modelLast = 0x6F, .microarchitecture = "Zen 5",
     .codeName = "Krackan Point", .technology = "TSMC N4P"},  // Linux amd.c; 00B60F00h (public dumps)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x70, .modelLast = 0x7F, .microarchitecture = "Zen 5",
     .codeName = "Strix Halo", .technology = "TSMC N4P"},  // Linux amd.c; 00B70F00h (public dumps)

    // ---- Hygon family 18h ----
    {.vendor = H, .family = 0x18, .modelFirst = 0x00, .modelLast = 0x0F, .microarchitecture = "Zen",
     .codeName = "Dhyana", .technology = "14 nm"},  // illumos (DN-A1 00900F01h); Linux hygon.c; dump C86
};

}  // namespace

std::span<const CatalogRow> amdCatalog() { return rows; }

}  // namespace quarnex::catalog
