// Intel model tables of the clocks 1.60 to 2.70 GHz: one rule a row, tried
// from the top, the first that holds deciding.
#include "modelname/intel_model_tables.h"

namespace quarnex {

namespace {

using enum Need;

// Key "1.60".
constexpr ModelRule rules1_60[] = {
    {.package = "LGA1155", .cores = 1, .threads = 1, .name = "Intel Celreon SC G440"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.l2 = {"512 KBytes"}, .cores = 2, .name = "Intel Celeron E1200", .designation = "E1200"},  // 3
    {.l2 = {"512 KBytes"}, .brandHas = {" 420 "}, .name = "Intel Celeron 420", .designation = "420"},  // 4
    {.l2 = {"512 KBytes"}, .brandHas = {" 230 "}, .name = "Intel Atom 230", .designation = "230"},  // 5
    {.l2 = {"512 KBytes"}, .name = ""},  // 6
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium E2140", .designation = "E2140"},  // 7
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E4200", .designation = "E4200"},  // 8
    {.l2 = {"2x512 KBytes"}, .name = "Intel Atom 330", .designation = "330"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "1.66".
constexpr ModelRule rules1_66[] = {
    {.package = "LGA2011", .name = "Intel Unknow"},  // 1
    {.l2 = {"2x512 KBytes"}, .name = "Intel Atom 510", .designation = "510"},  // 2
    {.l2 = {"512 KBytes"}, .name = "Intel Atom 410", .designation = "410"},  // 3
    {.name = "Intel Unknow"},  // 4
};

// Key "1.86".
constexpr ModelRule rules1_86[] = {
    {.l2 = {"2x512 KBytes"}, .name = " Intel Atom D2500"},  // 1
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E6300", .designation = "E6300"},  // 2
    {.l2 = {"4096 KBytes"}, .name = "Intel Core 2 Duo E6320", .designation = "E6320"},  // 3
    {.dca = yes, .name = "Intel Xeon W3426", .designation = "W3426"},  // 4
    {.name = "Intel Unknow"},  // 5
};

// Key "1.8".
constexpr ModelRule rules1_8[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel Xeon 2603 v2", .designation = "2603"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.l2 = {"512 KBytes"}, .cores = 1, .threads = 2, .name = " Intel Atom D425"},  // 3
    {.l2 = {"512 KBytes"}, .brandHas = {" 430 "}, .name = "Intel Celeron 430", .designation = "430"},  // 4
    {.l2 = {"512 KBytes"}, .brandHas = {" 425 "}, .name = "Intel Atom 425", .designation = "425"},  // 5
    {.l2 = {"512 KBytes"}, .name = "Intel Unknow"},  // 6
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E4300", .designation = "E4300"},  // 7
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium E2160", .designation = "E2160"},  // 8
    {.l2 = {"2x512 KBytes"}, .name = "Intel Atom 525", .designation = "525"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "2.0".
constexpr ModelRule rules2_0[] = {
    {.package = "LGA1150", .cores = 4, .threads = 8, .powerClass = 2, .powerClassOr = 3, .name = "Intel i7 4765T", .designation = "4765T"},  // 1
    {.package = "LGA1150", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .cores = 2, .threads = 2, .name = "Intel Pentium G530T"},  // 3
    {.package = "LGA1155", .name = "Intel Unknow"},  // 4
    {.l2 = {"512 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E1400", .designation = "E1400"},  // 5
    {.l2 = {"512 KBytes"}, .brandHas = {" 440 "}, .name = "Intel Celeron 440", .designation = "440"},  // 6
    {.l2 = {"512 KBytes"}, .name = "Intel Unknow"},  // 7
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium E2180", .designation = "E2180"},  // 8
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E4400", .designation = "E4400"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "2.13".
constexpr ModelRule rules2_13[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel Xeon 2620 v2", .designation = "2620"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.l2 = {"2x512 KBytes"}, .name = " Intel Atom D2700"},  // 3
    {.l2 = {"2X4096 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q6400s", .designation = "Q6400"},  // 4
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 310", .designation = "310"},  // 5
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E6400", .designation = "E6400"},  // 6
    {.l2 = {"4096 KBytes"}, .name = "Intel Core 2 Duo E6420", .designation = "E6420"},  // 7
    {.l2 = {"2X4096 KBytes"}, .name = "Intel Core 2 Quad Q6400", .designation = "Q6400"},  // 8
    {.l2 = {"4X256 KBytes"}, .name = "intel Xeon E5506", .designation = "E5506"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "2.20".
constexpr ModelRule rules2_20[] = {
    {.package = "LGA1155", .cores = 2, .threads = 2, .name = "Intel Pentium G620T"},  // 1
    {.l2 = {"512 KBytes"}, .cores = 2, .name = "Intel Celeron Dual-Core E1500", .designation = "E1500"},  // 2
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium E2210", .designation = "E2210"},  // 3
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E4500", .designation = "E4500"},  // 4
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 450", .designation = "450"},  // 5
    {.name = "Intel Unknow"},  // 6
};

// Key "2.26".
constexpr ModelRule rules2_26[] = {
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 315", .designation = "315"},  // 1
    {.name = "Intel Unknow"},  // 2
};

// Key "2.30".
constexpr ModelRule rules2_30[] = {
    {.package = "LGA1150", .cores = 4, .threads = 4, .powerClass = 2, .name = "Intel i5 4670T", .designation = "4670T"},  // 1
    {.package = "LGA1155", .powerClass = 2, .model = 0x306A0, .name = "Intel i5 3570T", .designation = "3570T"},  // 2
    {.package = "LGA1155", .cores = 2, .threads = 2, .powerClass = 2, .name = "Intel Pentium G630T"},  // 3
    {.name = "Intel Unknow"},  // 4
};

// Key "2.33".
constexpr ModelRule rules2_33[] = {
    {.package = "LGA2011", .name = "Intel Unknow"},  // 1
    {.brandHas = {"6550"}, .name = "Intel Core 2 Duo E6550", .designation = "E6550"},  // 2
    {.brandHas = {"6540"}, .name = "Intel Core 2 Duo E6540", .designation = "E6540"},  // 3
    {.brandHas = {"8200"}, .powerClass = 1, .name = "Intel Core 2 Quad Q8200s", .designation = "Q8200s"},  // 4
    {.brandHas = {"8200"}, .name = "Intel Core 2 Quad Q8200", .designation = "Q8200"},  // 5
    {.cores = 2, .smx = yes, .name = "Intel Core 2 Duo E6550", .designation = "E6550"},  // 6
    {.cores = 2, .name = "Intel Core 2 Duo E6540", .designation = "E6540"},  // 7
    {.cores = 4, .powerClass = 1, .name = "Intel Core 2 Quad Q8200s", .designation = "Q8200s"},  // 8
    {.cores = 4, .name = "Intel Core 2 Quad Q8200", .designation = "Q8200"},  // 9
    {.name = "Intel Unknow"},  // 10
};

// Key "2.4".
constexpr ModelRule rules2_4[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel Xeon 2630L v2", .designation = "2630L"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .l3 = "3072 KBytes", .cores = 2, .model = 0x206A0, .name = "Intel Pentium G640T", .designation = "G640T"},  // 3
    {.package = "LGA1155", .l3 = "2048 KBytes", .cores = 2, .model = 0x206A0, .name = "Intel Celeron DC G530", .designation = "G530"},  // 4
    {.package = "LGA1155", .cores = 2, .threads = 2, .name = "Intel Pentium G530"},  // 5
    {.package = "LGA1366", .l3 = "12288 KBytes", .dca = yes, .name = "Intel Xeon"},  // 6
    {.package = "LGA1366", .l3 = "12288 KBytes", .name = "Intel Core i7"},  // 7
    {.package = "LGA1156", .l3 = "8192 KBytes", .turbo = no, .name = "Intel Core i3"},  // 8
    {.package = "LGA1156", .l3 = "8192 KBytes", .powerClass = 1, .name = "Intel Core i5 750s"},  // 9
    {.package = "LGA1156", .l3 = "8192 KBytes", .name = "Intel Core i5 750"},  // 10
    {.l2 = {"512 KBytes"}, .cores = 2, .name = "Intel Celeron E1600", .designation = "E1600"},  // 11
    {.l2 = {"512 KBytes"}, .name = "Intel Celeron 460", .designation = "460"},  // 12
    {.l2 = {"2x4096 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q6600s", .designation = "Q6600"},  // 13
    {.l2 = {"256 KBytes"}, .name = "Intel Celeron 320", .designation = "320"},  // 14
    {.l2 = {"2048 KBytes"}, .name = "Intel Core 2 Duo E4600", .designation = "E4600"},  // 15
    {.l2 = {"4096 KBytes"}, .name = "Intel Core 2 Duo E6600", .designation = "E6600"},  // 16
    {.l2 = {"2x4096 KBytes"}, .name = "Intel Core 2 Quad Q6600", .designation = "Q6600"},  // 17
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron E3200", .designation = "E3200"},  // 18
    {.name = "Intel Unknow"},  // 19
};

// Key "2.50".
constexpr ModelRule rules2_50[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel Xeon 2609 v2", .designation = "2609"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.package = "LGA1150", .cores = 4, .threads = 8, .powerClass = 2, .name = "Intel i7 4770T", .designation = "4770T"},  // 3
    {.package = "LGA1150", .name = "Intel Unknow"},  // 4
    {.package = "LGA1155", .powerClass = 2, .model = 0x306A0, .name = "Intel i7 3770T", .designation = "3770T"},  // 5
    {.package = "LGA1155", .l3 = "3072 KBytes", .cores = 2, .model = 0x206A0, .name = "Intel Pentium G645T", .designation = "G645T"},  // 6
    {.package = "LGA1155", .name = "Intel Unknow"},  // 7
    {.package = "LGA1366", .l3 = "12288 KBytes", .dca = yes, .name = "Intel Xeon"},  // 8
    {.package = "LGA1366", .l3 = "12288 KBytes", .name = "Intel Core i7"},  // 9
    {.l2 = {"2x3072 KBytes", "2048 KBytes", "2x2048 KBytes", "1024 KBytes"}, .brandHas = {"X3320"}, .name = "Intel Xeon X3320", .designation = "X3320"},  // 10
    {.l2 = {"2x3072 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q9300s", .designation = "Q9300"},  // 11
    {.l2 = {"2x2048 KBytes"}, .powerClass = 1, .name = "Intel Core 2 Quad Q8300s", .designation = "Q8300"},  // 12
    {.l2 = {"2x3072 KBytes"}, .name = "Intel Core 2 Quad Q9300", .designation = "Q9300"},  // 13
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium E5200", .designation = "E5200"},  // 14
    {.l2 = {"2x2048 KBytes"}, .name = "Intel Core 2 Quad Q8300", .designation = "Q8300"},  // 15
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron E3300", .designation = "E3300"},  // 16
    {.name = "Intel Unknow"},  // 17
};

// Key "2.53".
constexpr ModelRule rules2_53[] = {
    {.package = "LGA1156", .l3 = "8192 KBytes", .powerClass = 1, .name = "Intel Core i7 860s", .designation = "860s"},  // 1
    {.package = "LGA1156", .l3 = "8192 KBytes", .name = "Intel Core i7"},  // 2
    {.package = "LGA1366", .l3 = "12288 KBytes", .dca = yes, .name = ""},  // 3
    {.package = "LGA1366", .l3 = "12288 KBytes", .name = "Intel Core i7"},  // 4
    {.l2 = {"3072 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E7200", .designation = "E7200"},  // 5
    {.l2 = {"256 KBytes"}, .pick = {"Intel Celeron 326", "Intel Celeron 325J", "Intel Celeron 325"}},  // 6
    {.name = "Intel Unknow"},  // 7
};

// Key "2.60".
constexpr ModelRule rules2_60[] = {
    {.package = "LGA2011", .model = 0x306E0, .name = "Intel Xeon 2630 v2", .designation = "2630"},  // 1
    {.package = "LGA2011", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .cores = 2, .threads = 2, .model = 0x306A0, .name = "Intel Pentium G2100T"},  // 3
    {.package = "LGA1155", .l3 = "2048 KBytes", .model = 0x206A0, .name = "Intel Celeron G550", .designation = "G550"},  // 4
    {.package = "LGA1155", .l3 = "3072 KBytes", .powerClass = 3, .model = 0x206A0, .name = "Intel Pentium G860T", .designation = "G860T"},  // 5
    {.package = "LGA1155", .l3 = "3072 KBytes", .model = 0x206A0, .name = "Intel Pentium G620", .designation = "G620"},  // 6
    {.package = "LGA1366", .l3 = "12288 KBytes", .dca = yes, .name = "Intel Xeon W3680", .designation = "3680"},  // 7
    {.package = "LGA1366", .l3 = "12288 KBytes", .name = "Intel Core i7"},  // 8
    {.brandHas = {"5300"}, .name = "Intel Pentium E5300", .designation = "E5300"},  // 9
    {.brandHas = {"4700"}, .name = "Intel Core 2 Duo E4700", .designation = "E4700"},  // 10
    {.l2 = {"1024 KBytes"}, .name = "Intel Celeron E3400", .designation = "E3400"},  // 11
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium E5300", .designation = "E5300"},  // 12
    {.name = "Intel Unknow"},  // 13
};

// Key "2.66".
constexpr ModelRule rules2_66[] = {
    {.brandHas = {"X3350"}, .name = "Intel Xeon X3350", .designation = "X3350"},  // 1
    {.package = "LGA1366", .l3 = "8192 KBytes", .dca = yes, .name = "Intel Xeon"},  // 2
    {.package = "LGA1366", .l3 = "8192 KBytes", .unlocked = yes, .name = "Intel Core i7 Extreme 920X", .designation = "920X"},  // 3
    {.package = "LGA1366", .l3 = "8192 KBytes", .name = "Intel Core i7 920", .designation = "920"},  // 4
    {.package = "LGA1156", .threads = 4, .unlocked = yes, .name = "Intel Core i5 750", .designation = "750"},  // 5
    {.package = "LGA1156", .threads = 4, .name = "Intel Core i3"},  // 6
    {.package = "LGA1156", .threads = 8, .powerClass = 1, .name = "Intel Core i7 870s", .designation = "870s"},  // 7
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 870", .designation = "870"},  // 8
    {.l2 = {"2x6144 KBytes"}, .cores = 4, .powerClass = 1, .name = "Intel Core 2 Quad Q9450s", .designation = "Q9450s"},  // 9
    {.l2 = {"2x6144 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad Q9450", .designation = "Q9450"},  // 10
    {.l2 = {"2x3072 KBytes"}, .cores = 4, .powerClass = 1, .name = "Intel Core 2 Quad Q9400s", .designation = "Q9400s"},  // 11
    {.l2 = {"2x3072 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad Q9400", .designation = "Q9400"},  // 12
    {.l2 = {"2x2048 KBytes"}, .cores = 4, .powerClass = 1, .name = "Intel Core 2 Quad Q8400s", .designation = "Q8400s"},  // 13
    {.l2 = {"2x2048 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad Q8400", .designation = "Q8400"},  // 14
    {.l2 = {"256 KBytes"}, .pick = {"Intel Celeron 331", "Intel Celeron 330J", "Intel Celeron 330"}},  // 15
    {.l2 = {"1024 KBytes"}, .signatureLowBits = 0xF49, .name = "Intel Pentium 4 506", .designation = "506"},  // 16
    {.l2 = {"1024 KBytes"}, .signatureInRange = no, .name = "Intel Celeron"},  // 17
    {.l2 = {"1024 KBytes"}, .cx16 = yes, .name = "Intel Pentium 4 505J", .designation = "505J"},  // 18
    {.l2 = {"1024 KBytes"}, .name = "Intel Pentium 4 505", .designation = "505"},  // 19
    {.l2 = {"3072 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E7300", .designation = "E7300"},  // 20
    {.l2 = {"3072 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad"},  // 21
    {.l2 = {"4096 KBytes"}, .brandHas = {"6750"}, .cores = 2, .name = "Intel Core 2 Duo E6750", .designation = "E6750"},  // 22
    {.l2 = {"4096 KBytes"}, .brandHas = {"6700"}, .name = "Intel Core 2 Duo E6700", .designation = "E6700"},  // 23
    {.l2 = {"4096 KBytes"}, .cores = 2, .smx = yes, .name = "Intel Core 2 Duo E6750", .designation = "E6750"},  // 24
    {.l2 = {"4096 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E6700", .designation = "E6700"},  // 25
    {.l2 = {"2048 KBytes"}, .name = "Intel Pentium D 805", .designation = "805"},  // 26
    {.l2 = {"2x4096 KBytes"}, .signatureLowBits = 0x6F7, .name = "Intel Core 2 Extreme QX6700", .designation = "QX6700"},  // 27
    {.l2 = {"2x4096 KBytes"}, .brandHas = {"Q6700"}, .powerClass = 1, .name = "Intel Core 2 Quad Q6700s", .designation = "Q6700s"},  // 28
    {.l2 = {"2x4096 KBytes"}, .brandHas = {"Q6700"}, .name = "Intel Core 2 Quad Q6700", .designation = "Q6700"},  // 29
    {.l2 = {"2x4096 KBytes"}, .brandHas = {"X6700"}, .name = "Intel Core 2 Extreme QX6700", .designation = "QX6700"},  // 30
    {.l2 = {"2x4096 KBytes"}, .powerClass = 1, .maxMultiplierMinusOne = yes, .name = "Intel Core 2 Quad Q6700s", .designation = "Q6700s"},  // 31
    {.l2 = {"2x4096 KBytes"}, .maxMultiplierMinusOne = yes, .name = "Intel Core 2 Quad Q6700", .designation = "Q6700"},  // 32
    {.l2 = {"2x4096 KBytes"}, .name = "Intel Core 2 Extreme QX6700", .designation = "QX6700"},  // 33
    {.l2 = {"6144 KBytes"}, .brandHas = {"8200"}, .name = "Intel Core 2 Duo E8200", .designation = "E8200"},  // 34
    {.l2 = {"6144 KBytes"}, .brandHas = {"8190"}, .name = "Intel Core 2 Duo E8190", .designation = "E8190"},  // 35
    {.l2 = {"6144 KBytes"}, .cores = 2, .vmx = no, .name = "Intel Core 2 Duo E8190", .designation = "E8190"},  // 36
    {.l2 = {"6144 KBytes"}, .cores = 2, .name = "Intel Core 2 Duo E8200", .designation = "E8200"},  // 37
    {.l2 = {"6144 KBytes"}, .cores = 4, .name = "Intel Core 2 Quad"},  // 38
    {.name = "Intel Unknow"},  // 39
};

// Key "2.67".
constexpr ModelRule rules2_67[] = {
    {.package = "LGA1366", .dca = yes, .name = "Intel Xeon W3520", .designation = "W3520"},  // 1
    {.package = "LGA1366", .unlocked = yes, .name = "Intel Core i7 Extreme 920X", .designation = "920X"},  // 2
    {.package = "LGA1366", .name = "Intel Core i7 920", .designation = "920"},  // 3
    {.package = "LGA1156", .threads = 4, .turbo = yes, .name = "Intel Core i5 750", .designation = "750"},  // 4
    {.package = "LGA1156", .threads = 4, .name = "Intel Core i3"},  // 5
    {.package = "LGA1156", .threads = 8, .powerClass = 1, .name = "Intel Core i7 870s", .designation = "870s"},  // 6
    {.package = "LGA1156", .threads = 8, .name = "Intel Core i7 870", .designation = "870"},  // 7
    {.name = "Intel Unknow"},  // 8
};

// Key "2.70".
constexpr ModelRule rules2_70[] = {
    {.package = "LGA1150", .cores = 4, .threads = 4, .powerClass = 1, .name = "Intel i5 4430S", .designation = "4430S"},  // 1
    {.package = "LGA1150", .name = "Intel Unknow"},  // 2
    {.package = "LGA1155", .powerClass = 1, .model = 0x306A0, .name = "Intel i5 3330S", .designation = "3330S"},  // 3
    {.package = "LGA1155", .l3 = "2048 KBytes", .model = 0x206A0, .name = "Intel Celeron G555", .designation = "G555"},  // 4
    {.package = "LGA1155", .l3 = "3072 KBytes", .model = 0x206A0, .name = "Intel Pentium G630", .designation = "G630"},  // 5
    {.package = "LGA1155", .threads = 8, .name = "intel Core i7"},  // 6
    {.package = "LGA1155", .turbo = no, .name = "Intel Core i3"},  // 7
    {.package = "LGA1155", .cores = 4, .powerClass = 1, .name = "Intel Core i5 2500S", .designation = "2500S"},  // 8
    {.package = "LGA1155", .cores = 2, .powerClass = 2, .name = "Intel Core i5 2390T", .designation = "2390T"},  // 9
    {.package = "LGA1155", .name = "Intel Core i5"},  // 10
    {.brandHas = {"E5400"}, .name = "Intel Pentium E5400", .designation = "E5400"},  // 11
    {.brandHas = {"E3500"}, .name = "Intel Pentium E3500", .designation = "E3500"},  // 12
    {.name = "Intel Unknow"},  // 13
};

}  // namespace

constexpr ModelTable intelModels1_60{rules1_60};
constexpr ModelTable intelModels1_66{rules1_66};
constexpr ModelTable intelModels1_86{rules1_86};
constexpr ModelTable intelModels1_8{rules1_8};
constexpr ModelTable intelModels2_0{rules2_0};
constexpr ModelTable intelModels2_13{rules2_13};
constexpr ModelTable intelModels2_20{rules2_20};
constexpr ModelTable intelModels2_26{rules2_26};
constexpr ModelTable intelModels2_30{rules2_30};
constexpr ModelTable intelModels2_33{rules2_33};
constexpr ModelTable intelModels2_4{rules2_4};
constexpr ModelTable intelModels2_50{rules2_50};
constexpr ModelTable intelModels2_53{rules2_53};
constexpr ModelTable intelModels2_60{rules2_60};
constexpr ModelTable intelModels2_66{rules2_66};
constexpr ModelTable intelModels2_67{rules2_67};
constexpr ModelTable intelModels2_70{rules2_70};

}  // namespace quarnex
