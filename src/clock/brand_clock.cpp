#include "clock/brand_clock.h"

#include "core/brand_text.h"
#include "core/table_text.h"
#include "core/text.h"

namespace quarnex {

namespace {

// A row matches when the brand string contains any of its texts (plain,
// case-sensitive substring search; a leading blank is part of the text).
// Rows are tried from the top; the first match decides. A row holds its
// texts, four characters at the most.
struct BrandClockRow {
    TableText<4> texts[4];
    double mhz;
};

struct BrandMultiplierRow {
    TableText<4> texts[4];
    double multiplier;
    // When not 0: the multiplier of a bus clock below 126.6635 MHz (a 100 MHz
    // bus reading of the same frequency text).
    double multiplierSlowBus = 0.0;
};

// The bus clock from which a 100 MHz-bus brand text is read as a 133 MHz part.
constexpr double kFastBusClock = 126.6635;

template <typename Row>
bool brandNames(const char* brand, const Row& row) {
    for (const char* text : row.texts) {
        if (text && contains(brand, text)) return true;
    }
    return false;
}

constexpr BrandClockRow kRatedClockRows[] = {
    // Thirds of a GHz that the short forms of the later rows would misread.
    {.texts = {"1166", "1.16"}, .mhz = 1166.66},
    {.texts = {"1833", "1.83"}, .mhz = 1833.33},
    {.texts = {"2166", "2.16"}, .mhz = 2166.66},
    // Clocks in MHz, each after a blank.
    {.texts = {" 133"}, .mhz = 133.33},
    {.texts = {" 166"}, .mhz = 166.66},
    {.texts = {" 233"}, .mhz = 233.33},
    {.texts = {" 266"}, .mhz = 266.66},
    {.texts = {" 333"}, .mhz = 333.33},
    {.texts = {" 366"}, .mhz = 366.66},
    {.texts = {" 433"}, .mhz = 433.0},
    {.texts = {" 466"}, .mhz = 466.66},
    {.texts = {" 533"}, .mhz = 533.33},
    {.texts = {" 566"}, .mhz = 566.66},
    {.texts = {" 666", " 667"}, .mhz = 666.66},
    {.texts = {" 733"}, .mhz = 733.33},
    {.texts = {" 866"}, .mhz = 866.66},
    {.texts = {" 933"}, .mhz = 933.33},
    // Thirds above 1 GHz, four digits or the GHz form with two decimals.
    {.texts = {"1066", "1.06"}, .mhz = 1066.66},
    {.texts = {"1133", "1.13"}, .mhz = 1133.33},
    {.texts = {"1266", "1.26"}, .mhz = 1266.66},
    {.texts = {"1333", "1.33"}, .mhz = 1333.33},
    {.texts = {"1466", "1.46"}, .mhz = 1466.66},
    {.texts = {"1533", "1.53"}, .mhz = 1533.33},
    {.texts = {"1666", "1.66", "1667", "1.67"}, .mhz = 1666.66},
    {.texts = {"1733", "1.73"}, .mhz = 1733.33},
    {.texts = {"1866", "1.86"}, .mhz = 1866.66},
    {.texts = {"1933", "1.93"}, .mhz = 1933.33},
    {.texts = {"2066", "2.06"}, .mhz = 2066.66},
    {.texts = {"2133", "2.13"}, .mhz = 2133.33},
    {.texts = {"2266", "2.26"}, .mhz = 2266.66},
    {.texts = {"2333", "2.33"}, .mhz = 2333.33},
    {.texts = {"2466", "2.46"}, .mhz = 2466.66},
    {.texts = {"2533", "2.53"}, .mhz = 2533.33},
    {.texts = {"2666", "2.66", "2667", "2.67"}, .mhz = 2666.66},
    {.texts = {"2733", "2.73"}, .mhz = 2733.33},
    {.texts = {"2866", "2.86"}, .mhz = 2866.66},
    {.texts = {"2933", "2.93"}, .mhz = 2933.33},
    {.texts = {"3066", "3.06"}, .mhz = 3066.66},
    {.texts = {"3133", "3.13"}, .mhz = 3133.33},
    {.texts = {"3266", "3.26"}, .mhz = 3266.66},
    {.texts = {"3333", "3.33"}, .mhz = 3333.33},
    {.texts = {"3466", "3.46"}, .mhz = 3466.66},
    {.texts = {"3533", "3.53"}, .mhz = 3533.33},
    {.texts = {"3666", "3.66", "3667", "3.67"}, .mhz = 3666.66},
    {.texts = {"3733", "3.73"}, .mhz = 3733.33},
    {.texts = {"3866", "3.86"}, .mhz = 3866.66},
    {.texts = {"3933", "3.93"}, .mhz = 3933.33},
    {.texts = {"4066", "4.06"}, .mhz = 4066.66},
    {.texts = {"4133", "4.13"}, .mhz = 4133.33},
    {.texts = {"4266", "4.26"}, .mhz = 4266.66},
    {.texts = {"4333", "4.33"}, .mhz = 4333.33},
    {.texts = {"4466", "4.46"}, .mhz = 4466.66},
    {.texts = {"4533", "4.53"}, .mhz = 4533.33},
    {.texts = {"4666", "4.66", "4667", "4.67"}, .mhz = 4666.66},
    {.texts = {"4733", "4.73"}, .mhz = 4733.33},
    {.texts = {"4866", "4.86"}, .mhz = 4866.66},
    {.texts = {"4933", "4.93"}, .mhz = 4933.33},
    // Whole hundreds below 1 GHz.
    {.texts = {" 100"}, .mhz = 100.0},
    {.texts = {" 200"}, .mhz = 200.0},
    {.texts = {" 300"}, .mhz = 300.0},
    {.texts = {" 400"}, .mhz = 400.0},
    {.texts = {" 500"}, .mhz = 500.0},
    {.texts = {" 600"}, .mhz = 600.0},
    {.texts = {" 700"}, .mhz = 700.0},
    {.texts = {" 800"}, .mhz = 800.0},
    {.texts = {" 900"}, .mhz = 900.0},
    // Whole hundreds from 1 GHz, four digits or the GHz form with one decimal.
    {.texts = {"1000", "1.0"}, .mhz = 1000.0},
    {.texts = {"1100", "1.1"}, .mhz = 1100.0},
    {.texts = {"1200", "1.2"}, .mhz = 1200.0},
    {.texts = {"1300", "1.3"}, .mhz = 1300.0},
    {.texts = {"1400", "1.4"}, .mhz = 1400.0},
    {.texts = {"1500", "1.5"}, .mhz = 1500.0},
    {.texts = {"1600", "1.6"}, .mhz = 1600.0},
    {.texts = {"1700", "1.7"}, .mhz = 1700.0},
    {.texts = {"1800", "1.8"}, .mhz = 1800.0},
    {.texts = {"1900", "1.9"}, .mhz = 1900.0},
    {.texts = {"2000", "2.0"}, .mhz = 2000.0},
    {.texts = {"2100", "2.1"}, .mhz = 2100.0},
    {.texts = {"2200", "2.2"}, .mhz = 2200.0},
    {.texts = {"2300", "2.3"}, .mhz = 2300.0},
    {.texts = {"2400", "2.4"}, .mhz = 2400.0},
    {.texts = {"2500", "2.5"}, .mhz = 2500.0},
    {.texts = {"2600", "2.6"}, .mhz = 2600.0},
    {.texts = {"2700", "2.7"}, .mhz = 2700.0},
    {.texts = {"2800", "2.8"}, .mhz = 2800.0},
    {.texts = {"2900", "2.9"}, .mhz = 2900.0},
    {.texts = {"3000", "3.0"}, .mhz = 3000.0},
    {.texts = {"3100", "3.1"}, .mhz = 3100.0},
    {.texts = {"3200", "3.2"}, .mhz = 3200.0},
    {.texts = {"3300", "3.3"}, .mhz = 3300.0},
    {.texts = {"3400", "3.4"}, .mhz = 3400.0},
    {.texts = {"3500", "3.5"}, .mhz = 3500.0},
    {.texts = {"3600", "3.6"}, .mhz = 3600.0},
    {.texts = {"3700", "3.7"}, .mhz = 3700.0},
    {.texts = {"3800", "3.8"}, .mhz = 3800.0},
    {.texts = {"3900", "3.9"}, .mhz = 3900.0},
    {.texts = {"4000", "4.0"}, .mhz = 4000.0},
    {.texts = {"4100", "4.1"}, .mhz = 4100.0},
    {.texts = {"4200", "4.2"}, .mhz = 4200.0},
    {.texts = {"4300", "4.3"}, .mhz = 4300.0},
    {.texts = {"4400", "4.4"}, .mhz = 4400.0},
    {.texts = {"4500", "4.5"}, .mhz = 4500.0},
    {.texts = {"4600", "4.6"}, .mhz = 4600.0},
    {.texts = {"4700", "4.7"}, .mhz = 4700.0},
    {.texts = {"4800", "4.8"}, .mhz = 4800.0},
    {.texts = {"4900", "4.9"}, .mhz = 4900.0},
    {.texts = {"5000", "5.0"}, .mhz = 5000.0},
};

// A 133 MHz bus.
constexpr BrandMultiplierRow kMultiplierRowsBus133[] = {
    {.texts = {" 400"}, .multiplier = 3.0},
    {.texts = {" 466"}, .multiplier = 3.5},
    {.texts = {" 533"}, .multiplier = 4.0},
    {.texts = {" 600"}, .multiplier = 4.5},
    {.texts = {" 666", " 667"}, .multiplier = 5.0},
    {.texts = {" 733"}, .multiplier = 5.5},
    {.texts = {" 800"}, .multiplier = 6.0},
    {.texts = {" 866"}, .multiplier = 6.5},
    {.texts = {" 933"}, .multiplier = 7.0},
    // 1000 to 3000 MHz in steps of 66 2/3 MHz.
    {.texts = {"1000", "1.00"}, .multiplier = 7.5},
    {.texts = {"1066", "1.06"}, .multiplier = 8.0},
    {.texts = {"1133", "1.13"}, .multiplier = 8.5},
    {.texts = {"1200", "1.20"}, .multiplier = 9.0},
    {.texts = {"1266", "1.26"}, .multiplier = 9.5},
    {.texts = {"1333", "1.33"}, .multiplier = 10.0},
    {.texts = {"1400", "1.40"}, .multiplier = 10.5},
    {.texts = {"1466", "1.46"}, .multiplier = 11.0},
    {.texts = {"1533", "1.53"}, .multiplier = 11.5},
    {.texts = {"1600", "1.60"}, .multiplier = 12.0},
    {.texts = {"1666", "1.66", "1667", "1.67"}, .multiplier = 12.5},
    {.texts = {"1733", "1.73"}, .multiplier = 13.0},
    {.texts = {"1800", "1.80"}, .multiplier = 13.5},
    {.texts = {"1866", "1.86"}, .multiplier = 14.0},
    {.texts = {"1933", "1.93"}, .multiplier = 14.5},
    {.texts = {"2000", "2.00"}, .multiplier = 15.0},
    {.texts = {"2066", "2.06"}, .multiplier = 15.5},
    {.texts = {"2133", "2.13"}, .multiplier = 16.0},
    {.texts = {"2200", "2.20"}, .multiplier = 16.5},
    {.texts = {"2266", "2.26"}, .multiplier = 17.0},
    {.texts = {"2333", "2.33"}, .multiplier = 17.5},
    {.texts = {"2400", "2.40"}, .multiplier = 18.0},
    {.texts = {"2466", "2.46"}, .multiplier = 18.5},
    {.texts = {"2533", "2.53"}, .multiplier = 19.0},
    {.texts = {"2600", "2.60"}, .multiplier = 19.5},
    {.texts = {"2666", "2.66", "2667", "2.67"}, .multiplier = 20.0},
    {.texts = {"2733", "2.73"}, .multiplier = 20.5},
    {.texts = {"2800", "2.80"}, .multiplier = 21.0},
    {.texts = {"2866", "2.86"}, .multiplier = 21.5},
    {.texts = {"2933", "2.93"}, .multiplier = 22.0},
    {.texts = {"3000", "3.00"}, .multiplier = 22.5},
};

// A 100 MHz bus.
constexpr BrandMultiplierRow kMultiplierRowsBus100[] = {
    {.texts = {" 300"}, .multiplier = 3.0},
    {.texts = {" 400"}, .multiplier = 4.0},
    {.texts = {" 500"}, .multiplier = 5.0},
    {.texts = {" 600"}, .multiplier = 6.0},
    {.texts = {" 700"}, .multiplier = 7.0},
    {.texts = {" 800"}, .multiplier = 8.0},
    {.texts = {" 900"}, .multiplier = 9.0},
    {.texts = {"1.73"}, .multiplier = 13.0},
    {.texts = {"1.86"}, .multiplier = 14.0},
    {.texts = {"2.00"}, .multiplier = 15.0, .multiplierSlowBus = 20.0},
    {.texts = {"2.13"}, .multiplier = 16.0},
    {.texts = {"2.26"}, .multiplier = 17.0},
    {.texts = {"2.40"}, .multiplier = 18.0, .multiplierSlowBus = 24.0},
    {.texts = {"2.53"}, .multiplier = 19.0},
    {.texts = {"2.66"}, .multiplier = 20.0},
    {.texts = {"2.67"}, .multiplier = 20.0},
    {.texts = {"2.80"}, .multiplier = 21.0, .multiplierSlowBus = 28.0},
    // Whole hundreds from 1000 to 3000 MHz.
    {.texts = {"1000", "1.0"}, .multiplier = 10.0},
    {.texts = {"1100", "1.1"}, .multiplier = 11.0},
    {.texts = {"1200", "1.2"}, .multiplier = 12.0},
    {.texts = {"1300", "1.3"}, .multiplier = 13.0},
    {.texts = {"1400", "1.4"}, .multiplier = 14.0},
    {.texts = {"1500", "1.5"}, .multiplier = 15.0},
    {.texts = {"1600", "1.6"}, .multiplier = 16.0},
    {.texts = {"1700", "1.7"}, .multiplier = 17.0},
    {.texts = {"1800", "1.8"}, .multiplier = 18.0},
    {.texts = {"1900", "1.9"}, .multiplier = 19.0},
    {.texts = {"2000", "2.0"}, .multiplier = 20.0},
    {.texts = {"2100", "2.1"}, .multiplier = 21.0},
    {.texts = {"2200", "2.2"}, .multiplier = 22.0},
    {.texts = {"2300", "2.3"}, .multiplier = 23.0},
    {.texts = {"2400", "2.4"}, .multiplier = 24.0},
    {.texts = {"2500", "2.5"}, .multiplier = 25.0},
    {.texts = {"2600", "2.6"}, .multiplier = 26.0},
    {.texts = {"2700", "2.7"}, .multiplier = 27.0},
    {.texts = {"2800", "2.8"}, .multiplier = 28.0},
    {.texts = {"2900", "2.9"}, .multiplier = 29.0},
    {.texts = {"3000", "3.0"}, .multiplier = 30.0},
};

template <typename Row, size_t N>
const Row* firstNamed(const char* brand, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        if (brandNames(brand, row)) return &row;
    }
    return nullptr;
}

}  // namespace

double ratedClockFromBrand(const ProcessorRecord& record) {
    const BrandClockRow* row = firstNamed(BoundedBrand(record).text, kRatedClockRows);
    return row ? row->mhz : -1.0;
}

double ratedMultiplierFromBrand(ProcessorRecord& record, uint32_t busCode) {
    const BrandMultiplierRow* row = nullptr;
    if (busCode == 1) {
        row = firstNamed(BoundedBrand(record).text, kMultiplierRowsBus133);
    } else if (busCode == 2) {
        row = firstNamed(BoundedBrand(record).text, kMultiplierRowsBus100);
    } else {
        record.ratedMultiplier = record.multiplier;
        return record.ratedMultiplier;
    }
    if (row) {
        const bool slowBus = row->multiplierSlowBus != 0.0 && record.busClock < kFastBusClock;
        record.ratedMultiplier = slowBus ? row->multiplierSlowBus : row->multiplier;
    }
    return record.ratedMultiplier;
}

}  // namespace quarnex
