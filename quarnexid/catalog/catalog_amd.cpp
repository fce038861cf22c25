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
//   PR      AMD Processor Recognition Application Note (20734): the CPUID
//           family, model and stepping of every processor from the Am486 to
//           the Athlon 64.
//   RG K8   Revision Guide for AMD Athlon 64 and AMD Opteron Processors
//           (25759) and for AMD NPT Family 0Fh Processors (33610): the CPUID
//           value of every silicon revision of family 0Fh.
//   Linux   also arch/x86/kernel/cpu/amd.c's names of the family 4 models and
//           arch/x86/include/asm/geode.h.
//   dump    a public CPUID dump kept in tests/dumps/.
//
// Where the brand string decides between the product lines of one die and
// names none of them, the die's last row answers with the microarchitecture
// and no code name: the die is known, the product line is not.
#include "catalog/processor_catalog.h"

namespace quarnex::catalog {

namespace {

constexpr CatalogVendor A = CatalogVendor::amd;
constexpr CatalogVendor H = CatalogVendor::hygon;

constexpr CatalogRow rows[] = {
    // ---- Family 4: Am486 and Am5x86 ----
    {.vendor = A, .family = 4, .modelFirst = 3, .modelLast = 3, .microarchitecture = "Am486",
     .codeName = "", .technology = ""},  // PR (Am486DX2, write-through cache); Linux "486 DX/2"
    {.vendor = A, .family = 4, .modelFirst = 7, .modelLast = 7, .microarchitecture = "Am486",
     .codeName = "", .technology = ""},  // PR (Am486DX2, write-back cache); Linux "486 DX/2-WB"
    {.vendor = A, .family = 4, .modelFirst = 8, .modelLast = 9, .microarchitecture = "Am486",
     .codeName = "", .technology = "0.5 micron"},  // PR (Am486DX4, models 8 and 9 write-through and write-back)
    {.vendor = A, .family = 4, .modelFirst = 0xE, .modelLast = 0xF, .microarchitecture = "Am5x86",
     .codeName = "", .technology = "0.35 micron"},  // PR (Am5x86, write-through and write-back); Linux

    // ---- Family 5: K5, K6, Geode LX ----
    {.vendor = A, .family = 5, .modelFirst = 0, .modelLast = 0, .microarchitecture = "K5",
     .codeName = "SSA/5", .technology = "0.35 micron"},  // PR (AMD-K5 PR75-PR100)
    {.vendor = A, .family = 5, .modelFirst = 1, .modelLast = 3, .microarchitecture = "K5",
     .codeName = "5k86", .technology = "0.35 micron"},  // PR (AMD-K5 PR120-PR200)
    {.vendor = A, .family = 5, .modelFirst = 6, .modelLast = 6, .microarchitecture = "K6",
     .codeName = "", .technology = "0.35 micron"},  // PR (AMD-K6, model 6)
    {.vendor = A, .family = 5, .modelFirst = 7, .modelLast = 7, .microarchitecture = "K6",
     .codeName = "Little Foot", .technology = "0.25 micron"},  // PR (AMD-K6, model 7)
    // Model 8 is the AMD-K6-2; from stepping 8 on it has the CXT core.
    {.vendor = A, .family = 5, .modelFirst = 8, .modelLast = 8, .steppingFirst = 0, .steppingLast = 7,
     .microarchitecture = "K6", .codeName = "Chomper", .technology = "0.25 micron"},  // PR; dump K6-2 00000580h
    {.vendor = A, .family = 5, .modelFirst = 8, .modelLast = 8, .steppingFirst = 8, .steppingLast = 15,
     .microarchitecture = "K6", .codeName = "Chomper Extended", .technology = "0.25 micron"},  // PR (CXT core)
    {.vendor = A, .family = 5, .modelFirst = 9, .modelLast = 9, .microarchitecture = "K6",
     .codeName = "Sharptooth", .technology = "0.25 micron"},  // PR (AMD-K6-III)
    {.vendor = A, .family = 5, .modelFirst = 0xA, .modelLast = 0xA, .microarchitecture = "Geode LX",
     .codeName = "", .technology = "0.13 micron"},  // Linux geode.h (AMD Geode LX is family 5 model 10)
    {.vendor = A, .family = 5, .modelFirst = 0xD, .modelLast = 0xD, .microarchitecture = "K6",
     .codeName = "", .technology = "0.18 micron"},  // PR (AMD-K6-2+ and AMD-K6-III+)

    // ---- Family 6: K7 (Athlon, Duron, Athlon XP, Sempron) ----
    {.vendor = A, .family = 6, .modelFirst = 1, .modelLast = 1, .microarchitecture = "K7",
     .codeName = "Argon", .technology = "0.25 micron"},  // PR (Athlon, model 1)
    // Model 2 is the 0.18-micron Athlon, sold as Pluto and Orion by clock
    // speed alone: nothing in CPUID tells them apart.
    {.vendor = A, .family = 6, .modelFirst = 2, .modelLast = 2, .microarchitecture = "K7",
     .codeName = "Pluto/Orion", .technology = "0.18 micron"},  // PR (Athlon, model 2)
    {.vendor = A, .family = 6, .modelFirst = 3, .modelLast = 3, .microarchitecture = "K7",
     .codeName = "Spitfire", .technology = "0.18 micron"},  // PR (Duron, model 3)
    {.vendor = A, .family = 6, .modelFirst = 4, .modelLast = 4, .microarchitecture = "K7",
     .codeName = "Thunderbird", .technology = "0.18 micron"},  // PR (Athlon, model 4)
    {.vendor = A, .family = 6, .modelFirst = 6, .modelLast = 6, .microarchitecture = "K7",
     .codeName = "Palomino", .technology = "0.18 micron"},  // PR (Athlon 4, Athlon XP and MP, model 6)
    {.vendor = A, .family = 6, .modelFirst = 7, .modelLast = 7, .microarchitecture = "K7",
     .codeName = "Morgan", .technology = "0.18 micron"},  // PR (Duron, model 7)
    // Model 8 with 64 KB of L2 is the Duron made from it; the embedded
    // Geode NX is the same die.
    {.vendor = A, .family = 6, .modelFirst = 8, .modelLast = 8, .brandContains = "Geode",
     .microarchitecture = "K7", .codeName = "Geode NX", .technology = "0.13 micron",
     .example = "AMD Geode NX 1500+"},  // AMD (Geode NX 1250-1750; the example spells the product name: uncertain)
    {.vendor = A, .family = 6, .modelFirst = 8, .modelLast = 8, .cache = CacheCondition::l2, .cacheMinKb = 1,
     .cacheMaxKb = 64, .microarchitecture = "K7", .codeName = "Applebred", .technology = "0.13 micron",
     .example = "AMD Duron(tm) processor", .exampleKb = 64},  // PR; AMD
    {.vendor = A, .family = 6, .modelFirst = 8, .modelLast = 8, .microarchitecture = "K7",
     .codeName = "Thoroughbred", .technology = "0.13 micron"},  // PR (Athlon XP, model 8)
    // Model 0Ah with half its 512 KB of L2 disabled is Thorton.
    {.vendor = A, .family = 6, .modelFirst = 0xA, .modelLast = 0xA, .cache = CacheCondition::l2, .cacheMinKb = 1,
     .cacheMaxKb = 256, .microarchitecture = "K7", .codeName = "Thorton", .technology = "0.13 micron",
     .example = "AMD Athlon(tm) XP 2400+", .exampleKb = 256},  // PR; AMD
    {.vendor = A, .family = 6, .modelFirst = 0xA, .modelLast = 0xA, .microarchitecture = "K7",
     .codeName = "Barton", .technology = "0.13 micron"},  // PR (Athlon XP, model 10); dump 000006A0h, 512 KB L2

    // ---- Family 0Fh: K8 (Athlon 64, Opteron, Sempron, Turion 64) ----
    // The low model bits give the package (RG K8): on revisions B to E 0 and
    // 2 are Socket 754, 1 Socket 940, 3 Socket 939; on F and G 0 is S1g1,
    // 1 Socket F, 3 AM2.
    // 130 nm: revisions B, C and CG.
    {.vendor = A, .family = 0xF, .modelFirst = 0x04, .modelLast = 0x04, .microarchitecture = "K8",
     .codeName = "ClawHammer", .technology = "130 nm SOI"},  // RG K8 (SH7-B0 00000F40h, SH7-C0 F48h, CG F4Ah)
    {.vendor = A, .family = 0xF, .modelFirst = 0x05, .modelLast = 0x05, .microarchitecture = "K8",
     .codeName = "SledgeHammer", .technology = "130 nm SOI"},  // RG K8 (SH7-B3 00000F51h, C0 F58h, CG F5Ah)
    {.vendor = A, .family = 0xF, .modelFirst = 0x07, .modelLast = 0x08, .microarchitecture = "K8",
     .codeName = "ClawHammer", .technology = "130 nm SOI"},  // RG K8 (SH7-CG 00000F7Ah; CG, model 8)
    // The mobile parts of the Newcastle, Winchester and Venice dies were sold
    // under code names of their own that CPUID does not tell apart: the
    // "Mobile AMD" brand gets the die's microarchitecture only.
    {.vendor = A, .family = 0xF, .modelFirst = 0x0B, .modelLast = 0x0F, .brandContains = "Mobile",
     .microarchitecture = "K8", .codeName = "", .technology = "130 nm SOI",
     .example = "Mobile AMD Athlon(tm) 64 Processor 3000+"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x0B, .modelLast = 0x0F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Paris", .technology = "130 nm SOI",
     .example = "AMD Sempron(tm) Processor 3100+"},  // RG K8 (DH7-CG 00000FC0h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x0B, .modelLast = 0x0F, .microarchitecture = "K8",
     .codeName = "Newcastle", .technology = "130 nm SOI"},  // RG K8 (DH7-CG 00000FC0h, FE0h, FF0h)
    // 90 nm: revisions D and E.
    // SH8-D0 is the 90 nm SledgeHammer die, for Socket 754 (model 14h) and
    // Socket 940 (model 15h); its product lines are not told apart.
    {.vendor = A, .family = 0xF, .modelFirst = 0x14, .modelLast = 0x15, .microarchitecture = "K8",
     .codeName = "", .technology = "90 nm SOI"},  // RG K8 (SH8-D0 00010F40h, 00010F50h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x18, .modelLast = 0x1F, .brandContains = "Mobile",
     .microarchitecture = "K8", .codeName = "", .technology = "90 nm SOI",
     .example = "Mobile AMD Athlon(tm) 64 Processor 3200+"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x18, .modelLast = 0x1F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Palermo", .technology = "90 nm SOI",
     .example = "AMD Sempron(tm) Processor 3100+"},  // RG K8 (DH8-D0 00010FC0h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x18, .modelLast = 0x1F, .microarchitecture = "K8",
     .codeName = "Winchester", .technology = "90 nm SOI"},  // RG K8 (DH8-D0 00010FF0h)
    // Model 21h (JH-E1/E6) is the dual-core Opteron for Socket 940: Denmark
    // (1xx), Italy (2xx), Egypt (8xx).
    {.vendor = A, .family = 0xF, .modelFirst = 0x21, .modelLast = 0x21, .brandContains = "Processor 1",
     .microarchitecture = "K8", .codeName = "Denmark", .technology = "90 nm SOI",
     .example = "Dual Core AMD Opteron(tm) Processor 165"},  // RG K8 (00020F10h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x21, .modelLast = 0x21, .brandContains = "Processor 2",
     .microarchitecture = "K8", .codeName = "Italy", .technology = "90 nm SOI",
     .example = "Dual Core AMD Opteron(tm) Processor 275"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x21, .modelLast = 0x21, .brandContains = "Processor 8",
     .microarchitecture = "K8", .codeName = "Egypt", .technology = "90 nm SOI",
     .example = "Dual Core AMD Opteron(tm) Processor 875"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x21, .modelLast = 0x21, .microarchitecture = "K8",
     .codeName = "", .technology = "90 nm SOI"},  // RG K8 (JH-E1 00020F10h, JH-E6 00020F12h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x23, .modelLast = 0x23, .brandContains = "Opteron",
     .microarchitecture = "K8", .codeName = "Denmark", .technology = "90 nm SOI",
     .example = "Dual Core AMD Opteron(tm) Processor 180"},  // RG K8; AMD (Opteron 1xx, 939)
    {.vendor = A, .family = 0xF, .modelFirst = 0x23, .modelLast = 0x23, .microarchitecture = "K8",
     .codeName = "Toledo", .technology = "90 nm SOI"},  // RG K8 (JH-E6 00020F32h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x24, .modelLast = 0x24, .brandContains = "Turion",
     .microarchitecture = "K8", .codeName = "Lancaster", .technology = "90 nm SOI",
     .example = "AMD Turion(tm) 64 Mobile Technology ML-34"},  // RG K8 (SH-E5 00020F42h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x24, .modelLast = 0x24, .microarchitecture = "K8",
     .codeName = "", .technology = "90 nm SOI"},  // RG K8 (SH-E5 00020F42h)
    // Model 25h (SH-E4) is the single-core Opteron for Socket 940: Venus
    // (1xx), Troy (2xx), Athens (8xx).
    {.vendor = A, .family = 0xF, .modelFirst = 0x25, .modelLast = 0x25, .brandContains = "Processor 1",
     .microarchitecture = "K8", .codeName = "Venus", .technology = "90 nm SOI",
     .example = "AMD Opteron(tm) Processor 148"},  // RG K8 (00020F51h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x25, .modelLast = 0x25, .brandContains = "Processor 2",
     .microarchitecture = "K8", .codeName = "Troy", .technology = "90 nm SOI",
     .example = "AMD Opteron(tm) Processor 248"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x25, .modelLast = 0x25, .brandContains = "Processor 8",
     .microarchitecture = "K8", .codeName = "Athens", .technology = "90 nm SOI",
     .example = "AMD Opteron(tm) Processor 848"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x25, .modelLast = 0x25, .microarchitecture = "K8",
     .codeName = "", .technology = "90 nm SOI"},  // RG K8 (SH-E4 00020F51h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x27, .modelLast = 0x27, .brandContains = "Opteron",
     .microarchitecture = "K8", .codeName = "Venus", .technology = "90 nm SOI",
     .example = "AMD Opteron(tm) Processor 154"},  // RG K8; AMD (Opteron 1xx, 939)
    {.vendor = A, .family = 0xF, .modelFirst = 0x27, .modelLast = 0x27, .microarchitecture = "K8",
     .codeName = "San Diego", .technology = "90 nm SOI"},  // RG K8 (SH-E4 00020F71h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x2B, .modelLast = 0x2B, .microarchitecture = "K8",
     .codeName = "Manchester", .technology = "90 nm SOI"},  // RG K8 (BH-E4 00020FB1h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x2C, .modelLast = 0x2F, .brandContains = "Mobile",
     .microarchitecture = "K8", .codeName = "", .technology = "90 nm SOI",
     .example = "Mobile AMD Sempron(tm) Processor 3400+"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x2C, .modelLast = 0x2F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Palermo", .technology = "90 nm SOI",
     .example = "AMD Sempron(tm) Processor 3000+"},  // RG K8 (DH-E3/E6); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x2C, .modelLast = 0x2F, .microarchitecture = "K8",
     .codeName = "Venice", .technology = "90 nm SOI"},  // RG K8 (DH-E3 00020FF0h, DH-E6 00020FF2h); dump 3200+
    // 90 nm with DDR2: revision F.
    {.vendor = A, .family = 0xF, .modelFirst = 0x41, .modelLast = 0x41, .microarchitecture = "K8",
     .codeName = "Santa Rosa", .technology = "90 nm SOI"},  // RG K8 (JH-F2 00040F12h, JH-F3 00040F13h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x43, .modelLast = 0x43, .brandContains = "Opteron",
     .microarchitecture = "K8", .codeName = "Santa Ana", .technology = "90 nm SOI",
     .example = "Dual-Core AMD Opteron(tm) Processor 1216"},  // RG K8; AMD (Opteron 1200)
    {.vendor = A, .family = 0xF, .modelFirst = 0x43, .modelLast = 0x43, .microarchitecture = "K8",
     .codeName = "Windsor", .technology = "90 nm SOI"},  // RG K8 (JH-F2 00040F32h, F3 00040F33h); dump 6400+
    // Model 48h is the dual-core Turion 64 X2: Taylor with 256 KB of L2 per
    // core, Trinidad with 512 KB.
    {.vendor = A, .family = 0xF, .modelFirst = 0x48, .modelLast = 0x48, .cache = CacheCondition::l2, .cacheMinKb = 1,
     .cacheMaxKb = 256, .microarchitecture = "K8", .codeName = "Taylor", .technology = "90 nm SOI",
     .example = "AMD Turion(tm) 64 X2 Mobile Technology TL-50", .exampleKb = 256},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x48, .modelLast = 0x48, .microarchitecture = "K8",
     .codeName = "Trinidad", .technology = "90 nm SOI"},  // RG K8 (BH-F2 00040F82h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x4B, .modelLast = 0x4B, .microarchitecture = "K8",
     .codeName = "Windsor", .technology = "90 nm SOI"},  // RG K8 (BH-F2 00040FB2h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x4C, .modelLast = 0x4C, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Keene", .technology = "90 nm SOI",
     .example = "Mobile AMD Sempron(tm) Processor 3600+"},  // RG K8 (DH-F2 00040FC2h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x4C, .modelLast = 0x4C, .brandContains = "Turion",
     .microarchitecture = "K8", .codeName = "Richmond", .technology = "90 nm SOI",
     .example = "AMD Turion(tm) 64 Mobile Technology MK-36"},  // RG K8; AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x4C, .modelLast = 0x4C, .microarchitecture = "K8",
     .codeName = "", .technology = "90 nm SOI"},  // RG K8 (DH-F2 00040FC2h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x4F, .modelLast = 0x4F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Manila", .technology = "90 nm SOI",
     .example = "AMD Sempron(tm) Processor 3400+"},  // RG K8 (DH-F2 00040FF2h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x4F, .modelLast = 0x4F, .microarchitecture = "K8",
     .codeName = "Orleans", .technology = "90 nm SOI"},  // RG K8 (DH-F2 00040FF2h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x5F, .modelLast = 0x5F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Manila", .technology = "90 nm SOI",
     .example = "AMD Sempron(tm) Processor 3800+"},  // RG K8 (DH-F3, model 5Fh); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x5F, .modelLast = 0x5F, .microarchitecture = "K8",
     .codeName = "Orleans", .technology = "90 nm SOI"},  // RG K8 (DH-F3, model 5Fh); AMD
    // 65 nm: revision G.
    {.vendor = A, .family = 0xF, .modelFirst = 0x68, .modelLast = 0x68, .microarchitecture = "K8",
     .codeName = "Tyler", .technology = "65 nm SOI"},  // RG K8 (BH-G1 00060F81h, BH-G2 00060F82h); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x6B, .modelLast = 0x6B, .microarchitecture = "K8",
     .codeName = "Brisbane", .technology = "65 nm SOI"},  // RG K8 (BH-G1 00060FB1h, BH-G2 00060FB2h)
    {.vendor = A, .family = 0xF, .modelFirst = 0x6F, .modelLast = 0x6F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Sparta", .technology = "65 nm SOI",
     .example = "AMD Sempron(tm) Processor LE-1250"},  // RG K8 (DH-G1/G2, model 6Fh); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x6F, .modelLast = 0x6F, .microarchitecture = "K8",
     .codeName = "Lima", .technology = "65 nm SOI"},  // RG K8 (DH-G1/G2, model 6Fh); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x7C, .modelLast = 0x7C, .microarchitecture = "K8",
     .codeName = "Sherman", .technology = "65 nm SOI"},  // RG K8 (DH-G2, model 7Ch); AMD (mobile Sempron)
    {.vendor = A, .family = 0xF, .modelFirst = 0x7F, .modelLast = 0x7F, .brandContains = "Sempron",
     .microarchitecture = "K8", .codeName = "Sparta", .technology = "65 nm SOI",
     .example = "AMD Sempron(tm) Processor LE-1300"},  // RG K8 (DH-G2, model 7Fh); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0x7F, .modelLast = 0x7F, .microarchitecture = "K8",
     .codeName = "Lima", .technology = "65 nm SOI"},  // RG K8 (DH-G2, model 7Fh); AMD
    {.vendor = A, .family = 0xF, .modelFirst = 0xC1, .modelLast = 0xC1, .microarchitecture = "K8",
     .codeName = "Santa Rosa", .technology = "90 nm SOI"},  // RG K8 (JH-F3 000C0F13h); AMD

    // ---- Family 10h: K10 (Phenom, Phenom II, Athlon II, Opteron) ----
    {.vendor = A, .family = 0x10, .modelFirst = 0x00, .modelLast = 0x00, .microarchitecture = "K10",
     .codeName = "Barcelona", .technology = "65 nm SOI"},  // RG 10h (DR-A0..A2 00100F00h-00100F02h); illumos
    // Model 02h (DR-B) is one die: Budapest (the single-socket Opteron
    // 1300), Barcelona (the other Opterons), Toliman (the Phenom 8000
    // "Triple-Core"), Kuma (the Athlon 7000 "Dual-Core"), Agena (the Phenom
    // 9000 "Quad-Core").
    {.vendor = A, .family = 0x10, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 13",
     .microarchitecture = "K10", .codeName = "Budapest", .technology = "65 nm SOI",
     .example = "Quad-Core AMD Opteron(tm) Processor 1354"},  // RG 10h; AMD (Opteron 1352-1356)
    {.vendor = A, .family = 0x10, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Opteron",
     .microarchitecture = "K10", .codeName = "Barcelona", .technology = "65 nm SOI",
     .example = "Quad-Core AMD Opteron(tm) Processor 2356"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Triple-Core",
     .microarchitecture = "K10", .codeName = "Toliman", .technology = "65 nm SOI",
     .example = "AMD Phenom(tm) 8450 Triple-Core Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Dual-Core",
     .microarchitecture = "K10", .codeName = "Kuma", .technology = "65 nm SOI",
     .example = "AMD Athlon(tm) 7750 Dual-Core Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x02, .modelLast = 0x02, .microarchitecture = "K10",
     .codeName = "Agena", .technology = "65 nm SOI"},  // RG 10h (DR-B2 00100F22h, DR-B3 00100F23h); illumos
    // Model 04h (RB-C) is one die: Suzuka (the single-socket Opteron 1300),
    // Shanghai (the other Opterons), Heka (Phenom II X3), Callisto (Phenom
    // II X2), Deneb (Phenom II X4).
    {.vendor = A, .family = 0x10, .modelFirst = 0x04, .modelLast = 0x04, .brandContains = "Processor 13",
     .microarchitecture = "K10", .codeName = "Suzuka", .technology = "45 nm SOI",
     .example = "Quad-Core AMD Opteron(tm) Processor 1385"},  // RG 10h; AMD (Opteron 1381-1389)
    {.vendor = A, .family = 0x10, .modelFirst = 0x04, .modelLast = 0x04, .brandContains = "Opteron",
     .microarchitecture = "K10", .codeName = "Shanghai", .technology = "45 nm SOI",
     .example = "Quad-Core AMD Opteron(tm) Processor 2384"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x04, .modelLast = 0x04, .brandContains = "X3",
     .microarchitecture = "K10", .codeName = "Heka", .technology = "45 nm SOI",
     .example = "AMD Phenom(tm) II X3 720 Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x04, .modelLast = 0x04, .brandContains = "X2",
     .microarchitecture = "K10", .codeName = "Callisto", .technology = "45 nm SOI",
     .example = "AMD Phenom(tm) II X2 550 Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x04, .modelLast = 0x04, .microarchitecture = "K10",
     .codeName = "Deneb", .technology = "45 nm SOI"},  // RG 10h (RB-C2 00100F42h, RB-C3 00100F43h); dump X4 940
    // The mobile parts of models 05h and 06h (AMD's product pages, by brand):
    // Geneva (the "Neo" ultrathin parts), Caspian (2009: the M-numbered
    // "Mobile" Turion II, Athlon II and Sempron), Champlain (2010: the N-, P-
    // and V-numbered Phenom II, Turion II, Athlon II and V-series, whose
    // brands name the cores "Dual-Core", "Triple-Core", "Quad-Core").
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "Neo",
     .microarchitecture = "K10", .codeName = "Geneva", .technology = "45 nm SOI",
     .example = "AMD Athlon(tm) II Neo K325 Dual-Core Processor"},  // AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "Mobile",
     .microarchitecture = "K10", .codeName = "Caspian", .technology = "45 nm SOI",
     .example = "AMD Turion(tm) II Ultra Dual-Core Mobile M600"},  // AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "Dual-Core M",
     .microarchitecture = "K10", .codeName = "Caspian", .technology = "45 nm SOI",
     .example = "AMD Athlon(tm) II Dual-Core M320"},  // AMD (Athlon II M3x0)
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "Sempron(tm) M",
     .microarchitecture = "K10", .codeName = "Caspian", .technology = "45 nm SOI",
     .example = "AMD Sempron(tm) M120 Processor"},  // AMD (Sempron M1x0)
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "-Core Processor",
     .microarchitecture = "K10", .codeName = "Champlain", .technology = "45 nm SOI",
     .example = "AMD Phenom(tm) II N950 Quad-Core Processor"},  // AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x06, .brandContains = "AMD V1",
     .microarchitecture = "K10", .codeName = "Champlain", .technology = "45 nm SOI",
     .example = "AMD V140 Processor"},  // AMD (V105-V160)
    // Model 05h (BL-C) has no L3: Rana (three cores), Propus (four).
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x05, .brandContains = "X3",
     .microarchitecture = "K10", .codeName = "Rana", .technology = "45 nm SOI",
     .example = "AMD Athlon(tm) II X3 440 Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x05, .modelLast = 0x05, .microarchitecture = "K10",
     .codeName = "Propus", .technology = "45 nm SOI"},  // RG 10h (BL-C2 00100F52h, BL-C3 00100F53h); AMD
    // Model 06h (DA-C) is the two-core die: Sargas when sold with one core.
    {.vendor = A, .family = 0x10, .modelFirst = 0x06, .modelLast = 0x06, .brandContains = "Sempron",
     .microarchitecture = "K10", .codeName = "Sargas", .technology = "45 nm SOI",
     .example = "AMD Sempron(tm) 140 Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x06, .modelLast = 0x06, .microarchitecture = "K10",
     .codeName = "Regor", .technology = "45 nm SOI"},  // RG 10h (DA-C2 00100F62h, DA-C3 00100F63h); AMD
    // Model 08h (HY-D): Istanbul at D0, Lisbon (Opteron 4100) at D1; model
    // 09h is the two-die Magny-Cours.
    {.vendor = A, .family = 0x10, .modelFirst = 0x08, .modelLast = 0x08, .steppingFirst = 0, .steppingLast = 0,
     .microarchitecture = "K10", .codeName = "Istanbul",
     .technology = "45 nm SOI"},  // RG 10h (HY-D0 00100F80h); illumos
    {.vendor = A, .family = 0x10, .modelFirst = 0x08, .modelLast = 0x08, .steppingFirst = 1, .steppingLast = 15,
     .microarchitecture = "K10", .codeName = "Lisbon", .technology = "45 nm SOI"},  // RG 10h (HY-D1 00100F81h); illumos
    {.vendor = A, .family = 0x10, .modelFirst = 0x09, .modelLast = 0x09, .microarchitecture = "K10",
     .codeName = "Magny-Cours", .technology = "45 nm SOI"},  // RG 10h (HY-D1 00100F91h); illumos
    // Model 0Ah (PH-E0): Zosma (four cores), Thuban (six).
    {.vendor = A, .family = 0x10, .modelFirst = 0x0A, .modelLast = 0x0A, .brandContains = "X4",
     .microarchitecture = "K10", .codeName = "Zosma", .technology = "45 nm SOI",
     .example = "AMD Phenom(tm) II X4 960T Processor"},  // RG 10h; AMD
    {.vendor = A, .family = 0x10, .modelFirst = 0x0A, .modelLast = 0x0A, .microarchitecture = "K10",
     .codeName = "Thuban", .technology = "45 nm SOI"},  // RG 10h (PH-E0 00100FA0h); illumos

    // ---- Family 11h: the K8 core with family 10h's northbridge ----
    {.vendor = A, .family = 0x11, .modelFirst = 0x03, .modelLast = 0x03, .microarchitecture = "K8",
     .codeName = "Griffin", .technology = "65 nm SOI"},  // RG 11h (LG-B1 00200F31h); illumos

    // ---- Family 12h: K10 cores with graphics ----
    {.vendor = A, .family = 0x12, .modelFirst = 0x01, .modelLast = 0x01, .microarchitecture = "K10",
     .codeName = "Llano",
     .technology = "GlobalFoundries 32 nm SOI"},  // RG 12h (LN-B0 00300F10h); illumos; dump A8-3850

    // ---- Family 14h: Bobcat ----
    // Model 00h: the engineering samples before ON-B0 (public dumps of 00500F00h-00500F10h samples).
    {.vendor = A, .family = 0x14, .modelFirst = 0x00, .modelLast = 0x00, .microarchitecture = "Bobcat",
     .codeName = "", .technology = "TSMC 40 nm"},  // RG 14h (revisions from ON-A0); public dumps of samples
    // Models 01h (ON-B0) and 02h (ON-C0) are one die: Desna (Z-series
    // tablets), Ontario (C-series), Zacate (E-series and the rest).
    {.vendor = A, .family = 0x14, .modelFirst = 0x01, .modelLast = 0x02, .brandContains = "Z-",
     .microarchitecture = "Bobcat", .codeName = "Desna", .technology = "TSMC 40 nm",
     .example = "AMD Z-01 APU with Radeon(tm) HD Graphics"},  // RG 14h; AMD
    {.vendor = A, .family = 0x14, .modelFirst = 0x01, .modelLast = 0x02, .brandContains = "C-",
     .microarchitecture = "Bobcat", .codeName = "Ontario", .technology = "TSMC 40 nm",
     .example = "AMD C-50 Processor"},  // RG 14h; AMD
    {.vendor = A, .family = 0x14, .modelFirst = 0x01, .modelLast = 0x02, .microarchitecture = "Bobcat",
     .codeName = "Zacate", .technology = "TSMC 40 nm"},  // RG 14h (ON-B0 00500F10h, ON-C0 00500F20h); dump E-350

    // ---- Family 15h: Bulldozer, Piledriver, Steamroller, Excavator ----
    // Model 00h: the Bulldozer engineering samples before OR-B2.
    {.vendor = A, .family = 0x15, .modelFirst = 0x00, .modelLast = 0x00, .microarchitecture = "Bulldozer",
     .codeName = "", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh; public dumps of samples
    // Model 01h (OR-B2) is one die, sold as Zambezi (FX), Interlagos
    // (Opteron 6200), Valencia (Opteron 4200) and Zurich (Opteron 3200).
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 62",
     .microarchitecture = "Bulldozer", .codeName = "Interlagos",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(TM) Processor 6276"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 42",
     .microarchitecture = "Bulldozer", .codeName = "Valencia",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(TM) Processor 4284"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .brandContains = "Processor 32",
     .microarchitecture = "Bulldozer", .codeName = "Zurich",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(TM) Processor 3280"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x01, .modelLast = 0x01, .microarchitecture = "Bulldozer",
     .codeName = "Zambezi", .technology = "GlobalFoundries 32 nm SOI"},  // RG 15h 00h-0Fh (OR-B2); dump FX-8150
    // Model 02h (OR-C0): Vishera (FX), Abu Dhabi (Opteron 6300), Seoul
    // (Opteron 4300), Delhi (Opteron 3300).
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 63",
     .microarchitecture = "Piledriver", .codeName = "Abu Dhabi",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(TM) Processor 6380"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 43",
     .microarchitecture = "Piledriver", .codeName = "Seoul",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(tm) Processor 4386"},  // RG 15h 00h-0Fh; AMD
    {.vendor = A, .family = 0x15, .modelFirst = 0x02, .modelLast = 0x02, .brandContains = "Processor 33",
     .microarchitecture = "Piledriver", .codeName = "Delhi",
     .technology = "GlobalFoundries 32 nm SOI",
     .example = "AMD Opteron(tm) Processor 3380"},  // RG 15h 00h-0Fh; AMD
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
     .microarchitecture = "Jaguar", .codeName = "Temash", .technology = "TSMC 28 nm",
     .example = "AMD A4-1200 APU with Radeon(TM) HD Graphics"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .brandContains = "A6-14",
     .microarchitecture = "Jaguar", .codeName = "Temash", .technology = "TSMC 28 nm",
     .example = "AMD A6-1450 APU with Radeon(TM) HD Graphics"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .brandContains = "Opteron",
     .microarchitecture = "Jaguar", .codeName = "Kyoto", .technology = "TSMC 28 nm",
     .example = "AMD Opteron(tm) X2150 APU with Radeon(tm) HD 8400 Graphics"},  // RG 16h 00h-0Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x00, .modelLast = 0x0F, .microarchitecture = "Jaguar",
     .codeName = "Kabini", .technology = "TSMC 28 nm"},  // RG 16h 00h-0Fh (KB-A1 00700F01h); illumos; dump A4-5000
    // Model 26h: a Jaguar SoC of AMD's semi-custom line, sold under no AMD code name (public dumps).
    {.vendor = A, .family = 0x16, .modelFirst = 0x26, .modelLast = 0x26, .microarchitecture = "Jaguar",
     .codeName = "", .technology = "TSMC 28 nm"},  // public dumps (uncertain: no AMD document names the model)
    // Models 30h-3Fh (ML-A1): Mullins (the "Micro" tablet parts) and Beema.
    {.vendor = A, .family = 0x16, .modelFirst = 0x30, .modelLast = 0x3F, .brandContains = "Micro-",
     .microarchitecture = "Puma", .codeName = "Mullins", .technology = "GlobalFoundries 28 nm",
     .example = "AMD A10 Micro-6700T APU with Radeon(TM) R6 Graphics"},  // RG 16h 30h-3Fh; AMD
    {.vendor = A, .family = 0x16, .modelFirst = 0x30, .modelLast = 0x3F, .microarchitecture = "Puma",
     .codeName = "Beema", .technology = "GlobalFoundries 28 nm"},  // RG 16h 30h-3Fh (ML-A1 00730F01h); illumos

    // ---- Family 17h: Zen, Zen+, Zen 2 ----
    // Models 00h-07h (ZP, "Zeppelin") are one die: Snowy Owl (the embedded
    // EPYC 3000), Naples (EPYC 7001), Whitehaven (Threadripper 1000), Summit
    // Ridge (Ryzen 1000).
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "EPYC 3",
     .microarchitecture = "Zen", .codeName = "Snowy Owl",
     .technology = "GlobalFoundries 14 nm",
     .example = "AMD EPYC 3251 8-Core Processor"},  // RG 17h 00h-0Fh; AMD (EPYC Embedded 3101-3451)
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "EPYC",
     .microarchitecture = "Zen", .codeName = "Naples",
     .technology = "GlobalFoundries 14 nm",
     .example = "AMD EPYC 7601 32-Core Processor"},  // RG 17h 00h-0Fh; illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "Threadripper",
     .microarchitecture = "Zen", .codeName = "Whitehaven", .technology = "GlobalFoundries 14 nm",
     .example = "AMD Ryzen Threadripper 1950X 16-Core Processor"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen",
     .codeName = "Summit Ridge",
     .technology = "GlobalFoundries 14 nm"},  // RG 17h 00h-0Fh (ZP-B1 00800F11h); dump 1500X
    // Models 08h-0Fh (PiR): Colfax (Threadripper 2000), Pinnacle Ridge (Ryzen 2000).
    {.vendor = A, .family = 0x17, .modelFirst = 0x08, .modelLast = 0x0F, .brandContains = "Threadripper",
     .microarchitecture = "Zen+", .codeName = "Colfax", .technology = "GlobalFoundries 12 nm",
     .example = "AMD Ryzen Threadripper 2990WX 32-Core Processor"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen+",
     .codeName = "Pinnacle Ridge", .technology = "GlobalFoundries 12 nm"},  // illumos (PiR-B2 00800F82h)
    // The embedded Ryzen V1000 is the Raven Ridge die as Great Horned Owl.
    {.vendor = A, .family = 0x17, .modelFirst = 0x10, .modelLast = 0x17, .brandContains = "Embedded V1",
     .microarchitecture = "Zen", .codeName = "Great Horned Owl",
     .technology = "GlobalFoundries 14 nm",
     .example = "AMD Ryzen Embedded V1605B with Radeon Vega Gfx"},  // AMD (Ryzen Embedded V1202B-V1807B)
    {.vendor = A, .family = 0x17, .modelFirst = 0x10, .modelLast = 0x17, .microarchitecture = "Zen",
     .codeName = "Raven Ridge", .technology = "GlobalFoundries 14 nm"},  // RG 17h 10h-1Fh (RV-B0/B1); illumos
    {.vendor = A, .family = 0x17, .modelFirst = 0x18, .modelLast = 0x1F, .microarchitecture = "Zen+",
     .codeName = "Picasso", .technology = "GlobalFoundries 12 nm"},  // RG 17h 10h-1Fh (PCO-B1 00810F81h); illumos
    {.vendor = A, .family = 0x17, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen",
     .codeName = "Dali", .technology = "GlobalFoundries 14 nm"},  // illumos (RV2X-A1 00820F01h)
    // Models 30h-3Fh (SSP, "Starship"): Castle Peak (Threadripper 3000), Rome (EPYC 7002).
    {.vendor = A, .family = 0x17, .modelFirst = 0x30, .modelLast = 0x3F, .brandContains = "Threadripper",
     .microarchitecture = "Zen 2", .codeName = "Castle Peak", .technology = "TSMC N7",
     .example = "AMD Ryzen Threadripper 3970X 32-Core Processor"},  // illumos; AMD
    {.vendor = A, .family = 0x17, .modelFirst = 0x30, .modelLast = 0x3F, .microarchitecture = "Zen 2",
     .codeName = "Rome", .technology = "TSMC N7"},  // RG 17h 30h-3Fh (SSP-B0 00830F10h); illumos
    // Models 40h-4Fh are Zen 2 (Linux) with no published product code name.
    {.vendor = A, .family = 0x17, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 2",
     .codeName = "", .technology = "TSMC N7"},  // Linux amd.c
    // Models 50h-5Fh are Zen (Linux) with no product known by its signature.
    {.vendor = A, .family = 0x17, .modelFirst = 0x50, .modelLast = 0x5F, .microarchitecture = "Zen",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen range 00h-2Fh, 50h-5Fh)
    // The embedded Ryzen V2000 is the Renoir die as Grey Hawk.
    {.vendor = A, .family = 0x17, .modelFirst = 0x60, .modelLast = 0x67, .brandContains = "Embedded V2",
     .microarchitecture = "Zen 2", .codeName = "Grey Hawk", .technology = "TSMC N7",
     .example = "AMD Ryzen Embedded V2748 with Radeon Graphics"},  // AMD (Ryzen Embedded V2516-V2748)
    {.vendor = A, .family = 0x17, .modelFirst = 0x60, .modelLast = 0x67, .microarchitecture = "Zen 2",
     .codeName = "Renoir", .technology = "TSMC N7"},  // RG 17h 60h-6Fh (RN-A1 00860F01h); illumos; dump 4800H
    {.vendor = A, .family = 0x17, .modelFirst = 0x68, .modelLast = 0x6F, .microarchitecture = "Zen 2",
     .codeName = "Lucienne", .technology = "TSMC N7"},  // illumos (LCN-A1 00860F81h)
    {.vendor = A, .family = 0x17, .modelFirst = 0x70, .modelLast = 0x7F, .microarchitecture = "Zen 2",
     .codeName = "Matisse", .technology = "TSMC N7"},  // RG 17h 70h-7Fh (MTS-B0 00870F10h); illumos; dump 3900
    // Model 91h is the Steam Deck OLED's APU, the Van Gogh design made at 6 nm.
    {.vendor = A, .family = 0x17, .modelFirst = 0x90, .modelLast = 0x90, .microarchitecture = "Zen 2",
     .codeName = "Van Gogh", .technology = "TSMC N7"},  // illumos; Linux amd.c
    {.vendor = A, .family = 0x17, .modelFirst = 0x91, .modelLast = 0x91, .microarchitecture = "Zen 2",
     .codeName = "Van Gogh", .technology = "TSMC N6"},  // Linux amd.c (Zen 2 90h-91h); Valve (Steam Deck OLED, 6 nm)
    {.vendor = A, .family = 0x17, .modelFirst = 0x92, .modelLast = 0x97, .microarchitecture = "Zen 2",
     .codeName = "Van Gogh", .technology = "TSMC N7"},  // illumos
    {.vendor = A, .family = 0x17, .modelFirst = 0xA0, .modelLast = 0xAF, .microarchitecture = "Zen 2",
     .codeName = "Mendocino", .technology = "TSMC N6"},  // illumos; Linux amd.c

    // ---- Family 19h: Zen 3, Zen 3+, Zen 4, Zen 4c ----
    // Milan-X is Milan with stacked L3, numbered 7x73X.
    {.vendor = A, .family = 0x19, .modelFirst = 0x00, .modelLast = 0x07, .brandContains = "73X",
     .microarchitecture = "Zen 3", .codeName = "Milan-X", .technology = "TSMC N7",
     .example = "AMD EPYC 7773X 64-Core Processor"},  // AMD (EPYC 7373X-7773X)
    {.vendor = A, .family = 0x19, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen 3",
     .codeName = "Milan", .technology = "TSMC N7"},  // RG 19h 00h-0Fh (GN-B0/B1/B2 00A00F1xh); illumos
    {.vendor = A, .family = 0x19, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen 3",
     .codeName = "Chagall",
     .technology = "TSMC N7"},  // Threadripper PRO 5000WX, 00A00F82h (public dumps); illumos sTRX4
    // Genoa-X is Genoa with stacked L3, numbered 9x84X.
    {.vendor = A, .family = 0x19, .modelFirst = 0x10, .modelLast = 0x17, .brandContains = "84X",
     .microarchitecture = "Zen 4", .codeName = "Genoa-X", .technology = "TSMC N5",
     .example = "AMD EPYC 9684X 96-Core Processor"},  // AMD (EPYC 9184X-9684X)
    {.vendor = A, .family = 0x19, .modelFirst = 0x10, .modelLast = 0x17, .microarchitecture = "Zen 4",
     .codeName = "Genoa", .technology = "TSMC N5"},  // RG 19h 10h-1Fh (RS-A0..B1 00A10F1xh); illumos
    {.vendor = A, .family = 0x19, .modelFirst = 0x18, .modelLast = 0x1F, .microarchitecture = "Zen 4",
     .codeName = "Storm Peak", .technology = "TSMC N5"},  // Threadripper 7000, 00A10F81h (public dumps); illumos TR5
    {.vendor = A, .family = 0x19, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen 3",
     .codeName = "Vermeer", .technology = "TSMC N7"},  // RG 19h 20h-2Fh (VMR-B0/B2 00A20F1xh); illumos; dump 5800X3D
    // Models 30h-3Fh are Zen 3 (Linux) with no product known by its signature.
    {.vendor = A, .family = 0x19, .modelFirst = 0x30, .modelLast = 0x3F, .microarchitecture = "Zen 3",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 3 range 00h-0Fh, 20h-5Fh)
    // Models 40h-4Fh (RMB) are one die: Rembrandt-R (the Ryzen 7035 parts,
    // numbered x35H and x35U, and the 7736U) and Rembrandt (Ryzen 6000).
    {.vendor = A, .family = 0x19, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "35H",
     .microarchitecture = "Zen 3+", .codeName = "Rembrandt-R", .technology = "TSMC N6",
     .example = "AMD Ryzen 7 7735HS with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "35U",
     .microarchitecture = "Zen 3+", .codeName = "Rembrandt-R", .technology = "TSMC N6",
     .example = "AMD Ryzen 5 7535U with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "7736U",
     .microarchitecture = "Zen 3+", .codeName = "Rembrandt-R", .technology = "TSMC N6",
     .example = "AMD Ryzen 7 7736U with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 3+",
     .codeName = "Rembrandt", .technology = "TSMC N6"},  // RG 19h 40h-4Fh (RMB-B0/B1 00A40F4xh); illumos
    // Models 50h-5Fh (CZN-A0) are one die: Barcelo (the Ryzen 5x25U and the
    // Chromebook 5x25C parts), Barcelo-R (the 7x30U parts) and Cezanne.
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "25U",
     .microarchitecture = "Zen 3", .codeName = "Barcelo", .technology = "TSMC N7",
     .example = "AMD Ryzen 5 5625U with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "25C",
     .microarchitecture = "Zen 3", .codeName = "Barcelo", .technology = "TSMC N7",
     .example = "AMD Ryzen 5 5625C with Radeon Graphics"},  // AMD (Ryzen 3 5125C-7 5825C)
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "75U",
     .microarchitecture = "Zen 3", .codeName = "Barcelo", .technology = "TSMC N7",
     .example = "AMD Ryzen 7 PRO 5875U with Radeon Graphics"},  // AMD (Ryzen PRO 5475U-5875U)
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .brandContains = "30U",
     .microarchitecture = "Zen 3", .codeName = "Barcelo-R", .technology = "TSMC N7",
     .example = "AMD Ryzen 5 7530U with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x50, .modelLast = 0x5F, .microarchitecture = "Zen 3",
     .codeName = "Cezanne", .technology = "TSMC N7"},  // RG 19h 50h-5Fh (CZN-A0 00A50F00h); illumos; dump 5900HS
    // Models 60h-6Fh (RPL-B2) are one die: Dragon Range (Ryzen 7045HX
    // mobile) and Raphael.
    {.vendor = A, .family = 0x19, .modelFirst = 0x60, .modelLast = 0x6F, .brandContains = "HX",
     .microarchitecture = "Zen 4", .codeName = "Dragon Range", .technology = "TSMC N5",
     .example = "AMD Ryzen 9 7945HX with Radeon Graphics"},  // AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0x60, .modelLast = 0x6F, .microarchitecture = "Zen 4",
     .codeName = "Raphael", .technology = "TSMC N5"},  // RG 19h 61h (RPL-B2 00A60F12h); illumos; dump 7700X
    {.vendor = A, .family = 0x19, .modelFirst = 0x70, .modelLast = 0x74, .microarchitecture = "Zen 4",
     .codeName = "Phoenix", .technology = "TSMC N4"},  // RG 19h 70h-7Fh (PHX-A1 00A70F41h); illumos
    // Model 75h is the Phoenix die of the Ryzen 8040 mobile parts (Hawk
    // Point) and of the Ryzen 8000G, 8000GE and 8000F desktop parts, which
    // AMD names Phoenix.
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .brandContains = "G w/",
     .microarchitecture = "Zen 4", .codeName = "Phoenix", .technology = "TSMC N4",
     .example = "AMD Ryzen 7 8700G w/ Radeon 780M Graphics"},  // AMD (8600G, 8700G)
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .brandContains = "GE w/",
     .microarchitecture = "Zen 4", .codeName = "Phoenix", .technology = "TSMC N4",
     .example = "AMD Ryzen 5 8600GE w/ Radeon 760M Graphics"},  // AMD (8600GE, 8700GE)
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .brandContains = "8400F",
     .microarchitecture = "Zen 4", .codeName = "Phoenix", .technology = "TSMC N4",
     .example = "AMD Ryzen 5 8400F 6-Core Processor"},  // AMD (Ryzen 5 8400F)
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .brandContains = "8700F",
     .microarchitecture = "Zen 4", .codeName = "Phoenix", .technology = "TSMC N4",
     .example = "AMD Ryzen 7 8700F 8-Core Processor"},  // AMD (Ryzen 7 8700F)
    {.vendor = A, .family = 0x19, .modelFirst = 0x75, .modelLast = 0x77, .microarchitecture = "Zen 4",
     .codeName = "Hawk Point", .technology = "TSMC N4"},  // 00A70F52h (public dumps); AMD
    // The Ryzen 8040 mobile parts on the Phoenix 2 die (8440U, 8540U) are Hawk Point too.
    {.vendor = A, .family = 0x19, .modelFirst = 0x78, .modelLast = 0x7F, .brandContains = "40U",
     .microarchitecture = "Zen 4", .codeName = "Hawk Point", .technology = "TSMC N4",
     .example = "AMD Ryzen 5 8540U w/ Radeon 740M Graphics"},  // AMD (Ryzen 5 8540U)
    {.vendor = A, .family = 0x19, .modelFirst = 0x78, .modelLast = 0x7F, .microarchitecture = "Zen 4",
     .codeName = "Phoenix 2", .technology = "TSMC N4"},  // 00A70F80h (public dumps); illumos Phoenix range
    // Models 80h-9Fh are Zen 4 (Linux) with no product known by its signature.
    {.vendor = A, .family = 0x19, .modelFirst = 0x80, .modelLast = 0x9F, .microarchitecture = "Zen 4",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 4 range 10h-1Fh, 60h-AFh)
    // Models A0h-AFh (RSDN) are one die: Siena (EPYC 8004) and Bergamo (EPYC 97x4).
    {.vendor = A, .family = 0x19, .modelFirst = 0xA0, .modelLast = 0xAF, .brandContains = "EPYC 8",
     .microarchitecture = "Zen 4c", .codeName = "Siena", .technology = "TSMC N5",
     .example = "AMD EPYC 8534P 64-Core Processor"},  // illumos (SP6); AMD
    {.vendor = A, .family = 0x19, .modelFirst = 0xA0, .modelLast = 0xAF, .microarchitecture = "Zen 4c",
     .codeName = "Bergamo", .technology = "TSMC N5"},  // illumos (RSDN-A0..A2)

    // ---- Family 1Ah: Zen 5, Zen 5c ----
    {.vendor = A, .family = 0x1A, .modelFirst = 0x00, .modelLast = 0x07, .microarchitecture = "Zen 5",
     .codeName = "Turin", .technology = "TSMC N4P"},  // illumos (BRH-A0..C1 00B00F2xh); Linux amd.c
    {.vendor = A, .family = 0x1A, .modelFirst = 0x08, .modelLast = 0x0F, .microarchitecture = "Zen 5",
     .codeName = "Shimada Peak", .technology = "TSMC N4P"},  // Threadripper 9000, 00B00F81h (public dumps)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x10, .modelLast = 0x1F, .microarchitecture = "Zen 5c",
     .codeName = "Turin", .technology = "TSMC N3E"},  // illumos (BRHD, "dense Turin"); AMD
    // The Ryzen AI 400 series (Gorgon Point) is the Strix Point and Krackan Point dies again, numbered 4xx where
    // those are 3xx (AMD's announcement; uncertain until dumps are public).
    {.vendor = A, .family = 0x1A, .modelFirst = 0x20, .modelLast = 0x2F, .brandContains = " 4",
     .microarchitecture = "Zen 5", .codeName = "Gorgon Point", .technology = "TSMC N4P",
     .example = "AMD Ryzen AI 9 HX 470 w/ Radeon 890M"},  // AMD (Ryzen AI 9 HX 470, AI 9 465)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x20, .modelLast = 0x2F, .microarchitecture = "Zen 5",
     .codeName = "Strix Point", .technology = "TSMC N4P"},  // Linux amd.c; dump HX 370 (00B20F40h)
    // Models 40h-4Fh are one die: Fire Range (Ryzen 9000HX mobile), Grado (EPYC 4005) and Granite Ridge.
    {.vendor = A, .family = 0x1A, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "EPYC 4",
     .microarchitecture = "Zen 5", .codeName = "Grado", .technology = "TSMC N4P",
     .example = "AMD EPYC 4565P 16-Core Processor"},  // AMD (EPYC 4005 series)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x40, .modelLast = 0x4F, .brandContains = "HX",
     .microarchitecture = "Zen 5", .codeName = "Fire Range", .technology = "TSMC N4P",
     .example = "AMD Ryzen 9 9955HX 16-Core Processor"},  // AMD
    {.vendor = A, .family = 0x1A, .modelFirst = 0x40, .modelLast = 0x4F, .microarchitecture = "Zen 5",
     .codeName = "Granite Ridge", .technology = "TSMC N4P"},  // Linux amd.c; dump 9950X (00B40F40h)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x60, .modelLast = 0x6F, .brandContains = " 4",
     .microarchitecture = "Zen 5", .codeName = "Gorgon Point", .technology = "TSMC N4P",
     .example = "AMD Ryzen AI 7 450 w/ Radeon 860M"},  // AMD (Ryzen AI 7 450, AI 5 440)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x60, .modelLast = 0x6F, .microarchitecture = "Zen 5",
     .codeName = "Krackan Point", .technology = "TSMC N4P"},  // Linux amd.c; 00B60F00h (public dumps)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x70, .modelLast = 0x7F, .microarchitecture = "Zen 5",
     .codeName = "Strix Halo", .technology = "TSMC N4P"},  // Linux amd.c; 00B70F00h (public dumps)
    {.vendor = A, .family = 0x1A, .modelFirst = 0xD0, .modelLast = 0xD7, .microarchitecture = "Zen 5",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 5 range D0h-D7h)
    // Zen 6 (Linux): which of these models is Venice (EPYC) and which the
    // client parts is not published, so the rows name the microarchitecture
    // only.
    {.vendor = A, .family = 0x1A, .modelFirst = 0x50, .modelLast = 0x5F, .microarchitecture = "Zen 6",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 6 range 50h-5Fh)
    {.vendor = A, .family = 0x1A, .modelFirst = 0x80, .modelLast = 0xAF, .microarchitecture = "Zen 6",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 6 range 80h-AFh)
    {.vendor = A, .family = 0x1A, .modelFirst = 0xC0, .modelLast = 0xCF, .microarchitecture = "Zen 6",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 6 range C0h-CFh)
    {.vendor = A, .family = 0x1A, .modelFirst = 0xD8, .modelLast = 0xEF, .microarchitecture = "Zen 6",
     .codeName = "", .technology = ""},  // Linux amd.c (Zen 6 range D8h-EFh)

    // ---- Hygon family 18h ----
    // Models 00h-03h share Dhyana's package layout (Linux topology_amd.c
    // reads the package from APIC ID bit 6 on them only); the later models
    // are a generation Hygon has not named by its signature.
    {.vendor = H, .family = 0x18, .modelFirst = 0x00, .modelLast = 0x03, .microarchitecture = "Zen",
     .codeName = "Dhyana", .technology = "14 nm"},  // illumos (DN-A1 00900F01h); Linux hygon.c; dump C86
    // Models 04h-08h: Hygon's later C86 generations, on the Zen design it licensed; Hygon publishes no code
    // name or process by signature.
    {.vendor = H, .family = 0x18, .modelFirst = 0x04, .modelLast = 0x08, .microarchitecture = "Zen",
     .codeName = "", .technology = ""},  // Linux hygon.c, amd_nb.c (the later models); public dumps (uncertain)
};

}  // namespace

std::span<const CatalogRow> amdCatalog() { return rows; }

}  // namespace quarnex::catalog
