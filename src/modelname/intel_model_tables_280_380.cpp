// Intel model tables of the clocks 2.80 to 3.80 GHz: one rule a row, tried
// from the top, the first that holds deciding.
#include "modelname/intel_model_tables.h"

namespace quarnex {

namespace {

using enum Need;

// Key "2.80".
constexpr ModelRule rules2_80[] = {
    {.package = "LGA1155", .powerClass = 1, .model = 0x306A0, .name = "Intel i5 3450S", .designation = "3450S"},  // 1
    {.package = "LGA1155", .powerClass = 2, .powerClassOr = 3, .model = 0x306A0, .name = "Intel i3 3220T", .designation = "3220T"},  // 2
    {.package = "LGA1155", .cores = 2, .threads = 2, .name = "Intel Pentium G840"},  // 3
    {.package = "LGA1155", .threads = 8, .name = "Intel Core i7 2600S", .designation = "2600S"},  // 4
    {.package = "LGA1155", .brandHas = {"2300"}, .turbo = yes, .name = "Intel Core i5 2300", .designation = "2300"},  // 5
    {.package = "LGA1155", .turbo = yes, .name = "Intel Core i5"},  // 6
    {.package = "LGA1155", .name = "Intel Core i3"},  // 7
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 8
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 930X", .designation = "930X"},  // 9
    {.package = "LGA1366", .name = "Intel Core i7 930", .designation = "930"},  // 10
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 860", .designation = "860"},  // 11
    {.package = "LGA1156", .l2 = {"2x256 KBytes"}, .l3 = "3072 KBytes", .name = "Intel Pentium G6950", .designation = "G6950"},  // 12
    {.package = "LGA1156", .turbo = yes, .name = "Intel Core i5 760", .designation = "760"},  // 13
    {.package = "LGA1156", .name = "Intel Core i3"},  // 14
    {.brandHas = {"E5500"}, .name = "Intel Pentium E5500", .designation = "E5500"},  // 15
    {.brandHas = {"E6300"}, .name = "Intel Pentium E6300", .designation = "E6300"},  // 16
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium E6300", .designation = "E6300"},  // 17
    {.l2 = {"3072 KBytes"}, .brandHas = {"7400"}, .name = "Intel Core 2 Duo E7400", .designation = "E7400"},  // 18
    {.l2 = {"3072 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E7400", .designation = "E7400"},  // 19
    {.l2 = {"3072 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad"},  // 20
    {.l2 = {"256 KBytes"}, .cx16 = yes, .name = "Intel Celeron 336", .designation = "336"},  // 21
    {.l2 = {"256 KBytes"}, .xd = yes, .name = "Intel Celeron 335J", .designation = "335J"},  // 22
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 335", .designation = "335"},  // 23
    {.l2 = {"1024 KBytes"}, .signatureInRange = no, .name = "Intel Pentium D 820", .designation = "820"},  // 24
    {.l2 = {"1024 KBytes"}, .cx16 = no, .xd = yes, .name = "Intel Pentium 4 520J", .designation = "520J"},  // 25
    {.l2 = {"1024 KBytes"}, .cx16 = no, .name = "Intel Pentium 4 520", .designation = "520"},  // 26
    {.l2 = {"1024 KBytes"}, .threadsFewerThan = 2, .name = "Intel Pentium 4 511", .designation = "511"},  // 27
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium 4 521", .designation = "521"},  // 28
    {.l2 = {"2x2048 KBytes"}, .vmx = yes, .name = "Intel Pentium D 920", .designation = "920"},  // 29
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium D 915", .designation = "915"},  // 30
    {.name = "Intel Unknow"},  // 31
};

// Key "2.83".
constexpr ModelRule rules2_83[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 1
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 930X", .designation = "930X"},  // 2
    {.package = "LGA1366", .name = "Intel Core i7 930", .designation = "930"},  // 3
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 860", .designation = "860"},  // 4
    {.package = "LGA1156", .l2 = {"2x256 KBytes"}, .l3 = "3072 KBytes", .name = "Intel Pentium G6950", .designation = "G6950"},  // 5
    {.package = "LGA1156", .turbo = no, .name = "Intel Core i3"},  // 6
    {.package = "LGA1156", .name = "Intel Core i5 760", .designation = "760"},  // 7
    {.brandHas = {"X3360"}, .name = "Intel Xeon X3360", .designation = "X3360"},  // 8
    {.l2 = {"2x6144 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q9550s", .designation = "Q9550s"},  // 9
    {.l2 = {"2x6144 KBytes"}, .name = "Intel Core 2 Quad Q9550", .designation = "Q9550"},  // 10
    {.l2 = {"2x3072 KBytes"}, .powerClass = 1, .vmx = yes, .name = "Intel Core 2 Quad Q9505s", .designation = "Q9505s"},  // 11
    {.l2 = {"2x3072 KBytes"}, .vmx = yes, .name = "Intel Core 2 Quad Q9505", .designation = "Q9505"},  // 12
    {.l2 = {"2x3072 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q9500s", .designation = "Q9500s"},  // 13
    {.l2 = {"2x3072 KBytes"}, .name = "Intel Core 2 Quad Q9500", .designation = "Q9500"},  // 14
    {.l2 = {"6144 KBytes"}, .name = "Intel Core 2 Duo E8300", .designation = "E8300"},  // 15
    {.name = "Intel Unknow"},  // 16
};

// Keys "2.90" and "2.93".
constexpr ModelRule rules2_90[] = {
    {.package = "LGA1150", .cores = 4, .threads = 4, .powerClass = 1, .name = "Intel i5 4570S", .designation = "4570S"},  // 1
    {.package = "LGA1150", .cores = 4, .threads = 4, .powerClass = 2, .powerClassOr = 3, .name = "Intel i5 4570T", .designation = "4570T"},  // 2
    {.package = "LGA1150", .name = "Intel Unknow"},  // 3
    {.package = "LGA1155", .powerClass = 1, .graphicsId = 0x01628086, .model = 0x306A0, .name = "Intel i5 3475S", .designation = "3475S"},  // 4
    {.package = "LGA1155", .powerClass = 1, .graphicsId = 0x01528086, .model = 0x306A0, .name = "Intel i5 3470S", .designation = "3470S"},  // 5
    {.package = "LGA1155", .powerClass = 2, .model = 0x306A0, .name = "Intel i5 3470T", .designation = "3470T"},  // 6
    {.package = "LGA1155", .powerClass = 3, .model = 0x306A0, .name = "Intel i3 3240T", .designation = "3240T"},  // 7
    {.package = "LGA1155", .l3 = "3072 KBytes", .cores = 2, .model = 0x206A0, .name = "Intel Pentium G645", .designation = "G645"},  // 8
    {.package = "LGA1155", .name = "Intel Unknow"},  // 9
    {.brandHas = {"5570"}, .signature = 0x106A5, .name = "Intel Xeon X5570", .designation = "X5570"},  // 10
    {.signature = 0x106A5, .name = "Intel Xeon X5570"},  // 11
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 12
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 940X", .designation = "940X"},  // 13
    {.package = "LGA1366", .name = "Intel Core i7 940", .designation = "940"},  // 14
    {.package = "LGA1156", .dca = yes, .name = "Intel Xeon"},  // 15
    {.package = "LGA1156", .threads = 8, .unlocked = yes, .name = "Intel Core i7 875K", .designation = "875K"},  // 16
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 870", .designation = "870"},  // 17
    {.package = "LGA1156", .l2 = {"2x256 KBytes"}, .l3 = "3072 KBytes", .name = "Intel Pentium G6960", .designation = "G6960"},  // 18
    {.package = "LGA1156", .turbo = no, .name = "Intel Core i3 530", .designation = "530"},  // 19
    {.package = "LGA1156", .name = "Intel Core i5"},  // 20
    {.package = "LGA775", .l2 = {"2048 KBytes"}, .ratioFlag = yes, .signature = 0x1067A, .name = "Intel Pentium E6500", .designation = "E6500"},  // 21
    {.package = "LGA775", .l2 = {"2048 KBytes"}, .signature = 0x1067A, .name = "Intel Pentium E6500K", .designation = "E6500K"},  // 22
    {.l2 = {"256 KBytes"}, .pick = {"Celeron D 341", "Celeron D 340J", "Celeron D 340"}},  // 23
    {.l2 = {"1024 KBytes"}, .signatureInRange = no, .name = "Intel Celeron"},  // 24
    {.l2 = {"1024 KBytes"}, .threadsFewerThan = 2, .cx16 = yes, .lahf64 = yes, .name = "Intel Pentium 4 516", .designation = "516"},  // 25
    {.l2 = {"1024 KBytes"}, .threadsFewerThan = 2, .cx16 = yes, .name = "Intel Pentium 4 515J", .designation = "515J"},  // 26
    {.l2 = {"1024 KBytes"}, .cx16 = yes, .name = "Intel Pentium 4 517", .designation = "517"},  // 27
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium 4 515", .designation = "515"},  // 28
    {.l2 = {"3072 KBytes"}, .name = "Intel Core 2 Duo E7500", .designation = "E7500"},  // 29
    {.l2 = {"2x4096 KBytes"}, .name = "Intel Core 2 Extreme QX6800", .designation = "QX6800"},  // 30
    {.l2 = {"4096 KBytes"}, .name = "Intel Core 2 Extreme X6800", .designation = "X6800"},  // 31
    {.l3Not = "4096 KBytes", .name = "Intel Unknow"},  // 32
    {.technology = "32 nm", .name = "Intel Core i3 530", .designation = "530"},  // 33
    {.name = "Intel Core i5"},  // 34
};

// Key "3.00".
constexpr ModelRule rules3_00[] = {
    {.package = "LGA1150", .cores = 4, .threads = 4, .name = "Intel i5 4430", .designation = "4430"},  // 1
    {.package = "LGA1150", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .unlocked = yes, .model = 0x306A0, .turbo = yes, .name = "Intel i5 3330K", .designation = "3330K"},  // 3
    {.package = "LGA1155", .powerClass = 1, .model = 0x306A0, .turbo = yes, .name = "Intel i5 3550S", .designation = "3550S"},  // 4
    {.package = "LGA1155", .model = 0x306A0, .turbo = yes, .name = "Intel i5 3330", .designation = "3330"},  // 5
    {.package = "LGA1155", .name = "Intel Unknow"},  // 6
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .pick = {"Intel Pentium 4 531", "Intel Pentium 4 530J", "Intel Pentium 4 530"}},  // 7
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron"},  // 8
    {.l2 = {"2048 KBytes"}, .signatureInRange = no, .name = "Intel Celeron"},  // 9
    {.l2 = {"2048 KBytes"}, .technology = "90 nm", .name = "Intel Pentium 4 630", .designation = "630"},  // 10
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .coresNot = 2, .name = "Intel Pentium 4 631", .designation = "631"},  // 11
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .name = "Intel Pentium D 925", .designation = "925"},  // 12
    {.l2 = {"4096 KBytes"}, .brandHas = {"6850"}, .name = "Intel Core 2 Duo E6850", .designation = "E6850"},  // 13
    {.l2 = {"4096 KBytes"}, .smx = yes, .name = "Intel Core 2 Duo E6850", .designation = "E6850"},  // 14
    {.l2 = {"2048 KBytes"}, .brandHas = {"930"}, .name = "Intel Pentium D 930", .designation = "930"},  // 15
    {.l2 = {"2048 KBytes"}, .brandHas = {"925"}, .name = "Intel Pentium D 925", .designation = "925"},  // 16
    {.l2 = {"2048 KBytes"}, .brandHas = {"5700"}, .name = "Intel Pentium D E5700", .designation = "5700"},  // 17
    {.l2 = {"2048 KBytes"}, .vmx = no, .name = "Intel Pentium D 925", .designation = "925"},  // 18
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium D 930", .designation = "930"},  // 19
    {.l2 = {"2x4096 KBytes"}, .name = "Intel Core 2 Extreme QX6850", .designation = "QX6850"},  // 20
    {.l2 = {"2x6144 KBytes"}, .brandHas = {"Q9650"}, .powerClass = 1, .name = "Intel Core 2 Quad Q9650s", .designation = "Q9650s"},  // 21
    {.l2 = {"2x6144 KBytes"}, .brandHas = {"Q9650"}, .name = "Intel Core 2 Quad Q9650", .designation = "Q9650"},  // 22
    {.l2 = {"2x6144 KBytes"}, .brandHas = {"QX9650"}, .name = "Intel Core 2 Extreme QX9650", .designation = "QX9650"},  // 23
    {.l2 = {"2x6144 KBytes"}, .maxMultiplierMinusOne = no, .name = "Intel Core 2 Extreme QX9650", .designation = "QX9650"},  // 24
    {.l2 = {"2x6144 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q9650s", .designation = "Q9650s"},  // 25
    {.l2 = {"2x6144 KBytes"}, .name = "Intel Core 2 Quad Q9650", .designation = "Q9650"},  // 26
    {.l2 = {"6144 KBytes"}, .name = "Intel Core 2 Duo E8400", .designation = "E8400"},  // 27
    {.name = "Intel Unknow"},  // 28
};

// Key "3.06".
constexpr ModelRule rules3_06[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 1
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 950X", .designation = "950"},  // 2
    {.package = "LGA1366", .name = "Intel Core i7 950", .designation = "950"},  // 3
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 880", .designation = "880"},  // 4
    {.package = "LGA1156", .turbo = yes, .name = "Intel Core i5"},  // 5
    {.package = "LGA1156", .name = "Intel Core i3 540", .designation = "540"},  // 6
    {.l2 = {"256 KBytes"}, .pick = {"Intel Creleron 346", "Intel Creleron 345J", "Intel Creleron 345"}},  // 7
    {.l2 = {"512 KBytes"}, .name = "Intel Creleron 347", .designation = "347"},  // 8
    {.l2 = {"3072 KBytes"}, .name = "Intel Core 2 Duo E7600", .designation = "E7600"},  // 9
    {.l2 = {"1024 KBytes"}, .signatureInRange = no, .name = "Intel Celeron"},  // 10
    {.l2 = {"1024 KBytes"}, .threadsFewerThan = 2, .cx16 = yes, .name = "Intel Pentium 4 519K", .designation = "519K"},  // 11
    {.l2 = {"1024 KBytes"}, .cx16 = yes, .name = "Intel Pentium 4 524", .designation = "524"},  // 12
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium 4 519", .designation = "519"},  // 13
    {.name = "Intel Unknow"},  // 14
};

// Key "3.07".
constexpr ModelRule rules3_07[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon W3550", .designation = "W3550"},  // 1
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 950X", .designation = "950"},  // 2
    {.package = "LGA1366", .name = "Intel Core i7 950", .designation = "950"},  // 3
    {.package = "LGA1156", .turbo = yes, .name = "Intel Core i5"},  // 4
    {.package = "LGA1156", .name = "Intel Core i3 540", .designation = "540"},  // 5
    {.name = "Intel Unknow"},  // 6
};

// Key "3.10".
constexpr ModelRule rules3_10[] = {
    {.package = "LGA1150", .cores = 4, .threads = 8, .powerClass = 1, .name = "Intel i7 4770S", .designation = "4770S"},  // 1
    {.package = "LGA1150", .threads = 4, .powerClass = 1, .name = "Intel i5 4670S", .designation = "4670S"},  // 2
    {.package = "LGA1150", .name = "Intel Unknow"},  // 3
    {.packageNot = "LGA1155", .name = "Intel Unknow"},  // 4
    {.l3 = "6144 KBytes", .cores = 4, .threads = 4, .graphicsIdNot = {0x01628086, 0x01528086}, .model = 0x306A0, .name = "Intel i5 3350P", .designation = "3350P"},  // 5
    {.l3 = "3072 KBytes", .cores = 2, .threads = 2, .model = 0x306A0, .name = "Intel Pentium G2120", .designation = "G2120"},  // 6
    {.unlocked = yes, .model = 0x306A0, .name = "Intel i5 3450K", .designation = "3450K"},  // 7
    {.l3 = "8192 KBytes", .powerClass = 1, .model = 0x306A0, .name = "Intel i7 3770S", .designation = "3770S"},  // 8
    {.l3 = "6144 KBytes", .powerClass = 1, .model = 0x306A0, .name = "Intel i5 3570S", .designation = "3570S"},  // 9
    {.l3 = "6144 KBytes", .powerClassNot = 1, .model = 0x306A0, .name = "Intel i5 3450", .designation = "3450"},  // 10
    {.l3 = "3072 KBytes", .cores = 2, .threads = 2, .model = 0x206A0, .name = "Intel Pentium G870", .designation = "G870"},  // 11
    {.turbo = yes, .name = "Intel Core i5 2400", .designation = "2400"},  // 12
    {.l3 = "3072 KBytes", .cores = 2, .threads = 4, .powerClass = 2, .name = "Intel Core i3 2105T", .designation = "2105T"},  // 13
    {.l3 = "3072 KBytes", .brandHas = {"2100"}, .cores = 2, .threads = 4, .name = "Intel Core i3 2100", .designation = "2100"},  // 14
    {.l3 = "3072 KBytes", .brandHas = {"2105"}, .cores = 2, .threads = 4, .name = "Intel Core i3 2105", .designation = "2105"},  // 15
    {.name = "Intel Unknow"},  // 16
};

// Key "3.16".
constexpr ModelRule rules3_16[] = {
    {.l2 = {"6144 KBytes"}, .brandHas = {"8500"}, .name = "Intel Core 2 Duo E8500", .designation = "E8500"},  // 1
    {.name = "Intel Unknow"},  // 2
};

// Key "3.20".
constexpr ModelRule rules3_20[] = {
    {.package = "LGA1150", .cores = 4, .threads = 4, .name = "Intel i5 4570", .designation = "4570"},  // 1
    {.package = "LGA1150", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .unlocked = yes, .model = 0x306A0, .name = "Intel i5 3470K", .designation = "3470K"},  // 3
    {.package = "LGA1155", .model = 0x306A0, .name = "Intel i5 3470", .designation = "3470"},  // 4
    {.package = "LGA1155", .name = "Intel Unknow"},  // 5
    {.package = "LGA2011", .name = "Intel i7 3930K", .designation = "i7 3930K"},  // 6
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon W3570", .designation = "W3570"},  // 7
    {.package = "LGA1366", .cores = 6, .name = "Intel Core i7 970", .designation = "970"},  // 8
    {.package = "LGA1366", .cores = 4, .unlocked = yes, .signature = 0x106A4, .name = "Intel Core i7 Extreme 965X", .designation = "965"},  // 9
    {.package = "LGA1366", .cores = 4, .signature = 0x106A4, .name = "Intel Core i7 965", .designation = "965"},  // 10
    {.package = "LGA1366", .cores = 4, .signature = 0x106A5, .name = "Intel Core i7 960", .designation = "960"},  // 11
    {.package = "LGA1366", .name = "Intel Unknow"},  // 12
    {.package = "LGA1156", .turbo = no, .name = "Intel Core i3 550", .designation = "550"},  // 13
    {.package = "LGA1156", .unlocked = yes, .name = "Intel Core i5 655K", .designation = "655K"},  // 14
    {.package = "LGA1156", .name = "Intel Core i5 650", .designation = "650"},  // 15
    {.l2 = {"256 KBytes"}, .brandHas = {"351"}, .name = "Intel Celeron 351", .designation = "351"},  // 16
    {.l2 = {"256 KBytes"}, .brandHas = {"350"}, .name = "Intel Celeron 350", .designation = "350"},  // 17
    {.l2 = {"256 KBytes"}, .cx16 = yes, .name = "Intel Celeron 351", .designation = "351"},  // 18
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 350", .designation = "350"},  // 19
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 352", .designation = "352"},  // 20
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .pick = {"Pentium 4 541", "Pentium 4 540J", "Pentium 4 540"}},  // 21
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron"},  // 22
    {.l2 = {"2048 KBytes"}, .technology = "90 nm", .name = "Intel Pentium 4 640", .designation = "640"},  // 23
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .coresNot = 2, .name = "Intel Pentium 4 641", .designation = "641"},  // 24
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .name = "Intel Pentium D 935", .designation = "935"},  // 25
    {.l2 = {"2x2048 KBytes"}, .brandHas = {"940"}, .name = "Intel Pentium D 940", .designation = "940"},  // 26
    {.l2 = {"2x2048 KBytes"}, .brandHas = {"945"}, .name = "Intel Pentium D 945", .designation = "945"},  // 27
    {.l2 = {"2x2048 KBytes"}, .vmx = no, .name = "Intel Pentium D 945", .designation = "940"},  // 28
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium D 940", .designation = "940"},  // 29
    {.l2 = {"2x6144 KBytes"}, .name = "Intel Core 2 Extreme QX9770", .designation = "QX9770"},  // 30
    {.name = "Intel Unknow"},  // 31
};

// Key "3.30".
constexpr ModelRule rules3_30[] = {
    {.package = "LGA2011", .name = "Intel i7 3960X", .designation = "i7 3960X"},  // 1
    {.package = "LGA1155", .unlocked = yes, .model = 0x306A0, .turbo = yes, .name = "Intel i5 3550K", .designation = "3550K"},  // 2
    {.package = "LGA1155", .model = 0x306A0, .turbo = yes, .name = "Intel i5 3550", .designation = "3550"},  // 3
    {.package = "LGA1155", .signature = 0x306A9, .model = 0x306A0, .name = "Intel i3 3220", .designation = "3220"},  // 4
    {.package = "LGA1155", .l3 = "3072 KBytes", .cores = 2, .model = 0x306A0, .name = "Intel i3 3225", .designation = "3225"},  // 5
    {.package = "LGA1155", .unlocked = yes, .model = 0x206A0, .turbo = yes, .name = "Intel Core i5 2500K", .designation = "2500K"},  // 6
    {.package = "LGA1155", .model = 0x206A0, .turbo = yes, .name = "Intel Core i5 2500", .designation = "2500"},  // 7
    {.package = "LGA1155", .brandHas = {"2120"}, .model = 0x206A0, .name = "Intel Core i3 2120", .designation = "2120"},  // 8
    {.package = "LGA1155", .brandHas = {"2125"}, .model = 0x206A0, .name = "Intel Core i3 2125", .designation = "2125"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "3.33".
constexpr ModelRule rules3_33[] = {
    {.package = "LGA2011", .name = "Intel i7 3960X", .designation = "i7 3960X"},  // 1
    {.package = "LGA1366", .l3 = "12288 KBytes", .dca = yes, .name = "Intel Xeon W3680", .designation = "W3680"},  // 2
    {.package = "LGA1366", .l3 = "8192 KBytes", .dca = yes, .name = "Intel Xeon W3580", .designation = "W3580"},  // 3
    {.package = "LGA1366", .cores = 6, .unlocked = yes, .dca = no, .name = "Intel Core i7 Extreme 980X", .designation = "980"},  // 4
    {.package = "LGA1366", .cores = 6, .dca = no, .name = "Intel Core i7 980", .designation = "980"},  // 5
    {.package = "LGA1366", .cores = 4, .unlocked = yes, .dca = no, .name = "Intel Core i7 Extreme 975X", .designation = "975"},  // 6
    {.package = "LGA1366", .cores = 4, .dca = no, .name = "Intel Core i7 975", .designation = "975"},  // 7
    {.package = "LGA1156", .smx = yes, .turbo = yes, .name = "Intel Core i5 660", .designation = "660"},  // 8
    {.package = "LGA1156", .turbo = yes, .name = "Intel Core i5 661", .designation = "661"},  // 9
    {.package = "LGA1156", .name = "Intel Core i3 560", .designation = "560"},  // 10
    {.package = "LGA1155", .unlocked = yes, .model = 0x306A0, .name = "Intel i5 3550K", .designation = "3550K"},  // 11
    {.package = "LGA1155", .model = 0x306A0, .name = "Intel i5 3550", .designation = "3550"},  // 12
    {.package = "LGA1155", .unlocked = yes, .turbo = yes, .name = "Intel Core i5 2500K", .designation = "2500K"},  // 13
    {.package = "LGA1155", .turbo = yes, .name = "Intel Core i5 2500", .designation = "2500"},  // 14
    {.package = "LGA1155", .name = "Intel Core i3 2120", .designation = "2120"},  // 15
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 355", .designation = "355"},  // 16
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 356", .designation = "356"},  // 17
    {.l2 = {"6144 KBytes"}, .name = "Intel Core 2 Duo E8600", .designation = "E8600"},  // 18
    {.name = "Intel Unknow"},  // 19
};

// Key "3.40".
constexpr ModelRule rules3_40[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel i7 4930K", .designation = "i7 4930K"},  // 1
    {.package = "LGA1150", .cores = 4, .threads = 8, .name = "Intel i7 4770", .designation = "4770"},  // 2
    {.package = "LGA1150", .threads = 4, .unlocked = yes, .name = "Intel i5 4670K", .designation = "4670K"},  // 3
    {.package = "LGA1150", .threads = 4, .name = "Intel i7 4670", .designation = "4670"},  // 4
    {.package = "LGA1150", .name = "Intel Unknow"},  // 5
    {.package = "LGA1366", .dca = no, .name = "Intel Core i7"},  // 6
    {.package = "LGA1366", .l3 = "12288 KBytes", .name = "Intel Xeon W3680", .designation = "W3680"},  // 7
    {.package = "LGA1366", .l3 = "8192 KBytes", .name = "Intel Xeon W3580", .designation = "W3580"},  // 8
    {.package = "LGA1366", .name = "Intel Unknow"},  // 9
    {.package = "LGA1155", .l3Not = "3072 KBytes", .threadsNot = 8, .turbo = no, .name = "Intel Core i3"},  // 10
    {.package = "LGA1155", .threadsNot = 8, .unlocked = yes, .turbo = no, .name = "Intel i3 3240K", .designation = "3240K"},  // 11
    {.package = "LGA1155", .threadsNot = 8, .turbo = no, .name = "Intel i3 3240", .designation = "3240"},  // 12
    {.package = "LGA1155", .threadsNot = 8, .unlocked = yes, .name = "Intel i5 3570K", .designation = "3570K"},  // 13
    {.package = "LGA1155", .threadsNot = 8, .name = "Intel i5 3570", .designation = "3570"},  // 14
    {.package = "LGA1155", .l3 = "8192 KBytes", .unlocked = yes, .model = 0x306A0, .name = "Intel i7 3770K", .designation = "3770K"},  // 15
    {.package = "LGA1155", .l3 = "8192 KBytes", .model = 0x306A0, .name = "Intel i7 3770", .designation = "3770"},  // 16
    {.package = "LGA1155", .l3 = "6144 KBytes", .unlocked = yes, .model = 0x306A0, .name = "Intel i7 3570K", .designation = "3570K"},  // 17
    {.package = "LGA1155", .l3 = "6144 KBytes", .model = 0x306A0, .name = "Intel i7 3570", .designation = "3570"},  // 18
    {.package = "LGA1155", .unlocked = yes, .name = "Intel Core i7 2600K", .designation = "2600K"},  // 19
    {.package = "LGA1155", .name = "Intel Core i7 2600", .designation = "2600"},  // 20
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .pick = {"Intel Pentium 4 551", "Intel Pentium 4 550J", "Intel Pentium 4 550"}},  // 21
    {.l2 = {"2048 KBytes"}, .technology = "90 nm", .name = "Intel Pentium 4 650", .designation = "650"},  // 22
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .coresNot = 2, .name = "Intel Pentium 4 651", .designation = "651"},  // 23
    {.l2 = {"2048 KBytes"}, .technology = "65 nm", .name = "Intel Pentium D 945", .designation = "945"},  // 24
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium D 950", .designation = "950"},  // 25
    {.name = "Intel Unknow"},  // 26
};

// Key "3.46".
constexpr ModelRule rules3_46[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 1
    {.package = "LGA1366", .brandHas = {"990"}, .unlocked = yes, .name = "Intel Core i7 Extremem 990X", .designation = "990X"},  // 2
    {.package = "LGA1366", .brandHas = {"990"}, .name = "Intel Core i7 990", .designation = "990"},  // 3
    {.package = "LGA1156", .smx = no, .name = "Intel Core i3"},  // 4
    {.package = "LGA1156", .name = "Intel Core i5 670", .designation = "670"},  // 5
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 360", .designation = "360"},  // 6
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium Extreme 955", .designation = "955"},  // 7
    {.name = "Intel Unknow"},  // 8
};

// Key "3.47".
constexpr ModelRule rules3_47[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon"},  // 1
    {.package = "LGA1366", .brandHas = {"990"}, .unlocked = yes, .name = "Intel Core i7 Extreme 990X", .designation = "990X"},  // 2
    {.package = "LGA1366", .brandHas = {"990"}, .name = "Intel Core i7 990", .designation = "990"},  // 3
    {.package = "LGA1156", .smx = no, .name = "Intel Core i3"},  // 4
    {.package = "LGA1156", .name = "Intel Core i5 670", .designation = "670"},  // 5
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 360", .designation = "360"},  // 6
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium Extreme 955", .designation = "955"},  // 7
    {.name = "Intel Unknow"},  // 8
};

// Key "3.5".
constexpr ModelRule rules3_5[] = {
    {.package = "LGA2011", .brandHas = {"Xeon", "2637"}, .model = 0x306E0, .name = "Intel Xeon 2637 v2", .designation = "2637"},  // 1
    {.package = "LGA2011", .brandHas = {"Xeon", "1650"}, .model = 0x306E0, .name = "Intel Xeon 1650 v2", .designation = "1650"},  // 2
    {.package = "LGA2011", .name = "Intel Unknow"},  // 3
    {.package = "LGA1150", .name = "Intel Unknow"},  // 4
    {.package = "LGA1155", .unlocked = yes, .model = 0x306A0, .name = "Intel i7 3770K", .designation = "3770K"},  // 5
    {.package = "LGA1155", .unlocked = yes, .model = 0x206A0, .name = "Intel i7 2700K", .designation = "2700K"},  // 6
    {.package = "LGA1155", .name = "Intel Unknow"},  // 7
    {.l2 = {"1024 KBytes"}, .coresNot = 2, .name = "Intel Celeron "},  // 8
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron Dual-Core E3200", .designation = "E3200"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "3.60".
constexpr ModelRule rules3_60[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel i7 4960X", .designation = "i7 4960X"},  // 1
    {.package = "LGA2011", .name = "Intel i7 3820", .designation = "i7 3820"},  // 2
    {.package = "LGA1156", .smx = no, .name = "Intel Core i3"},  // 3
    {.package = "LGA1156", .name = "Intel Core i5 680", .designation = "680"},  // 4
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 365", .designation = "365"},  // 5
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .pick = {"Intel Pentium 4 561", "Intel Pentium 4 560J", "Intel Pentium 4 560"}},  // 6
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron"},  // 7
    {.l2 = {"2048 KBytes"}, .signatureInRange = no, .name = "Intel Celeron"},  // 8
    {.l2 = {"2048 KBytes"}, .cores = 2, .name = "Intel Pentium D 960", .designation = "960"},  // 9
    {.l2 = {"2048 KBytes"}, .vmx = yes, .name = "Intel Pentium 4 662", .designation = "662"},  // 10
    {.l2 = {"2048 KBytes"}, .technology = "90 nm", .name = "Intel Pentium 4 660", .designation = "660"},  // 11
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium 4 661", .designation = "661"},  // 12
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Pentium D 960", .designation = "960"},  // 13
    {.name = "Intel Unknow"},  // 14
};

// Key "3.73".
constexpr ModelRule rules3_73[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel i7 4820K", .designation = "i7 4820K"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.l2 = {"4096 KBytes"}, .name = "Intel Pentium Extreme 965XE", .designation = "965XE"},  // 3
    {.name = "Intel Unknow"},  // 4
};

// Key "3.80".
constexpr ModelRule rules3_80[] = {
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .cx16 = yes, .name = "Intel Pentium 4 571", .designation = "571"},  // 1
    {.l2 = {"1024 KBytes"}, .signatureInRange = yes, .name = "Intel Pentium 4 570J", .designation = "570J"},  // 2
    {.l2 = {"2048 KBytes"}, .brandHas = {"672"}, .signatureInRange = yes, .name = "Intel Pentium 4 672", .designation = "672"},  // 3
    {.l2 = {"2048 KBytes"}, .brandHas = {"670"}, .signatureInRange = yes, .name = "Intel Pentium 4 670", .designation = "670"},  // 4
    {.l2 = {"2048 KBytes"}, .signatureInRange = yes, .vmx = yes, .name = "Intel Pentium 4 672", .designation = "672"},  // 5
    {.l2 = {"2048 KBytes"}, .signatureInRange = yes, .name = "Intel Pentium 4 670", .designation = "670"},  // 6
    {.name = "Intel Unknow"},  // 7
};

}  // namespace

// Rows run from narrow to broad within a package, and the last row for a package takes what is
// left of it: rows 7, 10 and 14 do so here, so a new rule for one of those packages must go above
// that row. From row 15 on no package is named, and brand text and L2 size decide. With L2 "1024
// KBytes", a signature in range and cx16 set, rows 24 to 26 fail; one thread then gives 511 at row
// 27, two threads give 521 at row 28. A namespace-scope constexpr has internal linkage unless
// declared extern earlier, so the include matters.
constexpr ModelTable intelModels2_80{rules2_80};
// Row 5 has to stand before row 6: a LGA1156 processor with L2 "2x256 KBytes", L3 "3072 KBytes"
// and no turbo satisfies both, and would otherwise become a plain "Intel Core i3". Rows 11 to 14
// split L2 "2x3072 KBytes" by two conditions, the pair first: power class 1 with vmx gives Q9505s,
// vmx alone Q9505, power class 1 alone Q9500s, and neither gives Q9500. If row 12 moved above row
// 11, a Q9505s would be reported as Q9505.
constexpr ModelTable intelModels2_83{rules2_83};
// One table serves two clock keys, so a change here affects both. On LGA1155 with power class 1
// and model 0x306A0, the graphics id decides: 0x01628086 gives 3475S, 0x01528086 gives 3470S, and
// another id drops through to row 9, which closes the package. The table ends in real names
// instead of the unknown one because row 32 has already taken whatever has an L3 other than "4096
// KBytes". What gets past it is split by process: "32 nm" gives Core i3 530, anything else gives
// Core i5.
constexpr ModelTable intelModels2_90{rules2_90};
// Rows 2 and 6 close LGA1150 and LGA1155, so those packages do not reach the L2 rules. For L2
// "2048 KBytes", row 9 first removes signatures out of range, then 90 nm gives 630, and 65 nm
// gives 631, or Pentium D 925 when there are two cores. Rows 15 to 19 therefore see that L2 size
// with some other technology. The text "QX9650" does not contain "Q9650", so rows 21 and 22 do not
// catch the Extreme part before row 23. Rows 24 to 26 settle brands that hold neither text.
constexpr ModelTable intelModels3_00{rules3_00};
// The thread count is tested before turbo on LGA1156, so a processor with eight threads and turbo
// becomes Core i7 880 at row 4 and not "Intel Core i5" at row 5. On LGA1366 dca is tested before
// the unlocked state, so a processor with both is named Xeon. For L2 "1024 KBytes" with a
// signature in range, cx16 and one thread give 519K, cx16 and two threads give 524, and without
// cx16 row 13 gives 519 whatever the thread count.
constexpr ModelTable intelModels3_06{rules3_06};
// No rule here looks at L2 size, so a processor on a package other than LGA1366 or LGA1156 gets
// the unknown name from row 6. The rows are kept apart from those for key "3.06", and results
// differ between the two: an LGA1366 processor with dca is "Intel Xeon W3550" with a designation
// here, but plain "Intel Xeon" without one there. A rule changed in one table does not carry over
// to the other.
constexpr ModelTable intelModels3_07{rules3_07};
// Row 4 turns the rest of the table into LGA1155 rules: LGA1150 is finished by row 3, and row 4
// ends the search for whatever else is not LGA1155. That is why the later rows name no package,
// and why a rule for another package would have no effect below row 4. Take model 0x306A0 with L3
// "6144 KBytes", four cores and four threads. A graphics id other than the two listed gives 3350P
// at row 5. With 0x01628086 the search goes on: unlocked gives 3450K, power class 1 gives 3570S,
// the rest 3450.
constexpr ModelTable intelModels3_10{rules3_10};
// The one named processor needs both conditions: L2 of "6144 KBytes" and "8500" in the brand text.
// If either is missing, row 2 answers, and since it sets no condition the search still ends with a
// name. This is stricter than the table for key "2.83", where the same L2 size is enough on its
// own to give E8300.
constexpr ModelTable intelModels3_16{rules3_16};
// On LGA1366 dca goes first, then six cores give 970, and four cores are told apart by signature:
// 0x106A4 gives 965X when unlocked and 965 otherwise, 0x106A5 gives 960, and other signatures stop
// at row 12. For L2 "256 KBytes" the brand rows 16 and 17 stand above the cx16 test, so a brand
// with "350" stays Celeron 350 even when cx16 is set. L2 "2048 KBytes" has no row for the
// remainder: a technology other than 90 nm or 65 nm runs on to row 31.
constexpr ModelTable intelModels3_20{rules3_20};
// Turbo decides early for both LGA1155 models. With 0x306A0 it gives 3550K or 3550, depending on
// the unlocked state. Rows 4 and 5 do not mention turbo, so they must stay below rows 2 and 3;
// otherwise signature 0x306A9 with turbo would come out as 3220. With 0x206A0, turbo gives 2500K
// or 2500, and without turbo the brand text has to show "2120" or "2125". A brand with neither
// falls to row 10, as LGA1155 has no closing row of its own here.
constexpr ModelTable intelModels3_30{rules3_30};
// Rows 11 and 12 test model 0x306A0 and have to come before rows 13 to 15, which name no model:
// placed lower, a locked 0x306A0 processor with turbo would be called 2500 instead of 3550. Row 15
// takes the rest of LGA1155, so here Core i3 2120 needs no brand text, unlike under key "3.30". On
// LGA1366 the L3 size separates the dca parts, "12288 KBytes" giving W3680 and "8192 KBytes"
// W3580. Rows 4 to 7 demand that dca be absent, so a dca part with another L3 passes them by.
constexpr ModelTable intelModels3_33{rules3_33};
// Rows 10 to 14 cover LGA1155 processors whose thread count is not 8, and row 14 takes the last of
// them, so that package reaches rows 15 to 20 with eight threads. Locked, with four threads and no
// turbo, L3 "3072 KBytes" fails row 10 and gives 3240 at row 12, while "4096 KBytes" stops at row
// 10 as "Intel Core i3". With eight threads, L3 "8192 KBytes" and model 0x306A0 give 3770K or
// 3770; another model gives 2600K or 2600. Row 6 removes LGA1366 parts without dca, so rows 7 and
// 8 need not ask for it.
constexpr ModelTable intelModels3_40{rules3_40};
// LGA1366 has no closing row: without dca and without "990" in the brand, a processor moves on to
// rows 6 and 7, which name no package, and then to row 8. LGA1156 is closed by row 5, so it does
// not get that far. There smx is the dividing line, its absence giving "Intel Core i3" and the
// remainder Core i5 670, where the table for key "3.33" first divides the same package by turbo.
constexpr ModelTable intelModels3_46{rules3_46};
// The conditions and their order are the same as for key "3.46", but the rows are a separate
// array, so a rule changed there has to be changed here too if both clocks are to agree. As a
// trace, an LGA1156 processor with smx fails rows 1 to 3 on the package and row 4 on smx, and row
// 5 names it Core i5 670. In rows 2 and 3 the unlocked case has to come first, since row 3 would
// accept it as well.
constexpr ModelTable intelModels3_47{rules3_47};
// This key is written "3.5" with one decimal, unlike its neighbours such as "3.47" and "3.60", and
// a lookup has to use the same spelling. Rows 3, 4 and 7 close LGA2011, LGA1150 and LGA1155 with
// the unknown name, which keeps those packages away from the L2 rules. The two Xeon rows share
// package, model and the text "Xeon", so the number in the brand tells them apart. An LGA1155
// processor must be unlocked to be named: model 0x306A0 gives 3770K, 0x206A0 gives 2700K, and a
// locked one stops at row 7.
constexpr ModelTable intelModels3_5{rules3_5};
// For L2 "2048 KBytes" the order of rows 8 to 12 sets the priority: signature range, core count,
// vmx, then technology. A two-core processor with vmx is therefore Pentium D 960 and not 662, and
// a single-core 90 nm one with vmx is 662 and not 660. Without vmx, 90 nm gives 660 and the rest
// 661. On LGA2011 the designation has "i7 " in front, as in "i7 4960X", while LGA1156 row 4 holds
// the bare "680", so code that compares designations has to expect both forms.
constexpr ModelTable intelModels3_60{rules3_60};
// Row 2 closes LGA2011, so a processor there with a model other than 0x306E0 ends as unknown even
// if its L2 is "4096 KBytes". Row 3 names no package and would otherwise claim it as 965XE. Row 1
// likewise has to stay above row 2, which accepts the same package without looking at the model.
constexpr ModelTable intelModels3_73{rules3_73};
// No rule looks at the package, and each named row requires the signature to be in range. One out
// of range thus goes straight to row 7, whereas key "3.60" calls it a Celeron for L2 "1024 KBytes"
// or "2048 KBytes". With L2 "2048 KBytes" the brand text outranks vmx: a brand with "670" gives
// 670 at row 4 even when vmx is set. If the brand shows neither number, vmx decides, giving 672 at
// row 5 and otherwise 670 at row 6. With "1024 KBytes", cx16 gives 571 and its absence 570J.
constexpr ModelTable intelModels3_80{rules3_80};

}  // namespace quarnex
