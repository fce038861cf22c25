#include "cli/prometheus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/table_text.h"
#include "quarnex.h"

namespace quarnex::cli {

namespace {

struct Label {
    const char* name;
    std::string value;
};

struct Sample {
    std::vector<Label> labels;
    double value;
};

// One metric family: HELP, TYPE and its samples; nothing at all when it
// has none (a family the machine gives no value for).
void family(std::string& out, const char* name, const char* help, const std::vector<Sample>& samples) {
    if (samples.empty()) return;
    out += std::string("# HELP ") + name + ' ' + help + '\n';
    out += std::string("# TYPE ") + name + " gauge\n";
    for (const Sample& sample : samples) {
        out += name;
        if (!sample.labels.empty()) {
            out += '{';
            for (size_t i = 0; i < sample.labels.size(); ++i) {
                if (i > 0) out += ',';
                out += std::string(sample.labels[i].name) + "=\"" + prometheusLabelValue(sample.labels[i].value) + '"';
            }
            out += '}';
        }
        char value[40];
        std::snprintf(value, sizeof value, " %.15g\n", sample.value);
        out += value;
    }
}

// One sample without labels, where the value is known.
std::vector<Sample> known(unsigned value) {
    if (value == 0) return {};
    return {{.labels = {}, .value = double(value)}};
}

std::string textOf(const char* text) { return text ? text : ""; }

// A clock in megahertz as a sample in whole hertz (rounded here, without the
// math library, which the command does not link).
Sample hertzSample(const char* clock, const char* source, double mhz) {
    const double hz = mhz * 1e6;
    return {{{"clock", clock}, {"source", source}}, hz < 9e18 ? double(int64_t(hz + 0.5)) : hz};
}

// The library's "N/A" is no value.
std::string answerText(const SessionAnswers& answers, int code) {
    const std::string& text = answers[code];
    return text == "N/A" ? std::string() : text;
}

// A number the library answered: the whole answer, or (the multiplier) the
// number before its "(min-max)" range. False for "N/A" and anything else.
bool answerNumber(const SessionAnswers& answers, int code, double& value) {
    const std::string& text = answers[code];
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value) || value < 0) return false;
    return *end == '\0' || *end == '(';
}

// The flags a fleet asks about: the x86-64 levels' distinctive ones, the
// vector, crypto and matrix extensions, virtualisation and the clock's
// stability. Fixed, so that every machine writes the same series.
constexpr TableText<12> kFlags[] = {
    "lm",          "nx",          "ht",          "hypervisor",  "vmx",         "svm",         "constant_tsc",
    "nonstop_tsc", "pni",         "ssse3",       "sse4_1",      "sse4_2",      "sse4a",       "popcnt",
    "cx16",        "lahf_lm",     "movbe",       "xsave",       "osxsave",     "avx",         "f16c",
    "fma",         "bmi1",        "bmi2",        "abm",         "avx2",        "avx_vnni",    "avx512f",
    "avx512dq",    "avx512cd",    "avx512bw",    "avx512vl",    "avx512ifma",  "avx512vbmi",  "avx512_vnni",
    "avx512_bf16", "avx512_fp16", "amx_tile",    "amx_bf16",    "amx_int8",    "aes",         "vaes",
    "pclmulqdq",   "vpclmulqdq",  "sha_ni",      "gfni",        "rdrand",      "rdseed",      "adx",
    "x2apic",      "sgx",         "tme",         "xop",         "fma4",
};

void processorFamilies(std::string& out, const qxid_identification* id) {
    const bool known = qxid_unknown_text(id) == nullptr;
    const int level = qxid_x86_64_level(id);
    family(out, "quarnex_cpu_info", "The processor as Quarnex identifies it from CPUID (value always 1).",
           {{.labels = {{"vendor", textOf(qxid_vendor(id))},
                        {"model", textOf(qxid_brand(id))},
                        {"microarchitecture", known ? textOf(qxid_microarchitecture(id)) : ""},
                        {"code_name", known ? textOf(qxid_code_name(id)) : ""},
                        {"process", known ? textOf(qxid_process(id)) : ""},
                        {"level", level > 0 ? "x86-64-v" + std::to_string(level) : "below x86-64-v1"},
                        {"march", textOf(qxid_march(id))}},
             .value = 1}});
    family(out, "quarnex_cpu_catalog_known", "1 when the catalog knows the processor's family and model, else 0.",
           {{.labels = {}, .value = known ? 1.0 : 0.0}});
    family(out, "quarnex_cpu_family", "Display family (extended family applied).", {{.labels = {}, .value = double(qxid_family(id))}});
    family(out, "quarnex_cpu_model_number", "Display model (extended model applied).", {{.labels = {}, .value = double(qxid_model(id))}});
    family(out, "quarnex_cpu_stepping", "Stepping.", {{.labels = {}, .value = double(qxid_stepping(id))}});
    family(out, "quarnex_cpu_x86_64_level", "x86-64 micro-architecture level (1 to 4; 0 below x86-64-v1).",
           {{.labels = {}, .value = double(level)}});
    if (const char* hypervisor = qxid_hypervisor(id)) {
        family(out, "quarnex_cpu_hypervisor_info", "The hypervisor leaf 40000000h names (value always 1).",
               {{.labels = {{"vendor", hypervisor}}, .value = 1}});
    }
    std::vector<Sample> bits;
    if (const unsigned physical = qxid_physical_address_bits(id)) bits.push_back({{{"kind", "physical"}}, double(physical)});
    if (const unsigned linear = qxid_linear_address_bits(id)) bits.push_back({{{"kind", "linear"}}, double(linear)});
    family(out, "quarnex_cpu_address_width", "Physical and linear address widths in bits (leaf 80000008h).", bits);
    std::vector<Sample> flags;
    for (const TableText<12>& flag : kFlags) {
        flags.push_back({{{"flag", flag.get()}}, qxid_has_flag(id, flag.get()) ? 1.0 : 0.0});
    }
    family(out, "quarnex_cpu_flag", "1 when the processor has the CPUID flag (names as /proc/cpuinfo shows them).", flags);
}

void topologyFamilies(std::string& out, const qxid_identification* id) {
    const bool complete = qxid_counts_complete(id) != 0;
    family(out, "quarnex_cpu_counts_complete",
           "1 when packages, cores, threads and cache instances were counted on every logical processor.",
           {{.labels = {}, .value = complete ? 1.0 : 0.0}});
    family(out, "quarnex_cpu_logical_processors_read", "Logical processors whose CPUID was read.",
           known(unsigned(qxid_processor_count(id))));
    family(out, "quarnex_cpu_packages", "Packages (sockets), where every logical processor was read.",
           complete ? known(qxid_packages(id)) : std::vector<Sample>{});
    family(out, "quarnex_cpu_cores_per_package", "Cores per package.", known(qxid_cores_per_package(id)));
    family(out, "quarnex_cpu_threads_per_package", "Logical processors per package.", known(qxid_threads_per_package(id)));
    std::vector<Sample> typeCores;
    std::vector<Sample> typeThreads;
    for (size_t i = 0; i < qxid_core_type_count(id); ++i) {
        const std::vector<Label> labels = {{"type", textOf(qxid_core_type_name(id, i))},
                                           {"microarchitecture", textOf(qxid_core_type_microarchitecture(id, i))}};
        if (const unsigned cores = qxid_core_type_cores(id, i)) typeCores.push_back({labels, double(cores)});
        if (const unsigned threads = qxid_core_type_threads(id, i)) typeThreads.push_back({labels, double(threads)});
    }
    family(out, "quarnex_cpu_core_type_cores", "Cores of each core type of a hybrid part, per package.", typeCores);
    family(out, "quarnex_cpu_core_type_threads", "Logical processors of each core type of a hybrid part, per package.",
           typeThreads);
}

void cacheFamilies(std::string& out, const qxid_identification* id) {
    const bool complete = qxid_counts_complete(id) != 0;
    std::vector<Sample> sizes;
    std::vector<Sample> instances;
    std::vector<Sample> sharing;
    std::vector<std::string> seen;
    for (size_t i = 0; i < qxid_cache_count(id); ++i) {
        // A hybrid part whose core types are not known has two caches of one
        // level and kind: `entry` counts them, so that every series is one.
        const std::string key = std::to_string(qxid_cache_level(id, i)) + ' ' + textOf(qxid_cache_kind(id, i)) + ' ' +
                                textOf(qxid_cache_core_type(id, i));
        const auto entry = std::count(seen.begin(), seen.end(), key);
        seen.push_back(key);
        const std::vector<Label> labels = {{"level", std::to_string(qxid_cache_level(id, i))},
                                           {"kind", textOf(qxid_cache_kind(id, i))},
                                           {"core_type", textOf(qxid_cache_core_type(id, i))},
                                           {"entry", std::to_string(entry)}};
        if (const unsigned kb = qxid_cache_size_kb(id, i)) sizes.push_back({labels, double(kb) * 1024});
        if (const unsigned n = complete ? qxid_cache_instances(id, i) : 0) instances.push_back({labels, double(n)});
        if (const unsigned n = complete ? qxid_cache_threads_sharing(id, i) : 0) sharing.push_back({labels, double(n)});
    }
    family(out, "quarnex_cpu_cache_size_bytes", "Size of one instance of each cache.", sizes);
    family(out, "quarnex_cpu_cache_instances", "Instances of each cache in the machine.", instances);
    family(out, "quarnex_cpu_cache_threads_sharing", "The most logical processors sharing one instance.", sharing);
}

void libraryFamilies(std::string& out, const SessionAnswers& answers, const ClockNotes* clocks) {
    family(out, "quarnex_library_info", "What the Quarnex library answers a host (value always 1).",
           {{.labels = {{"version", answerText(answers, QV_VERSION)},
                        {"brand", answerText(answers, QV_BRAND)},
                        {"model_name", answerText(answers, QV_MODEL_NAME)},
                        {"code_name", answerText(answers, QV_CODE_NAME)},
                        {"technology", answerText(answers, QV_TECHNOLOGY)},
                        {"package", answerText(answers, QV_PACKAGE)}},
             .value = 1}});
    std::vector<Sample> threads;
    std::vector<Sample> cores;
    double value = 0;
    if (answerNumber(answers, QV_DETECT, value)) threads.push_back({{}, value});
    if (answerNumber(answers, QV_CORES, value)) cores.push_back({{}, value});
    family(out, "quarnex_library_threads", "Logical processors, as the library answers a host.", threads);
    family(out, "quarnex_library_cores", "Cores, as the library answers a host.", cores);
    std::vector<Sample> multiplier;
    if (answerNumber(answers, QV_MULTIPLIER, value)) multiplier.push_back({{}, value});
    family(out, "quarnex_library_multiplier", "Clock multiplier, as the library answers a host.", multiplier);

    // Megahertz as the library and the command's measurement give them, in
    // hertz as Prometheus writes frequencies.
    std::vector<Sample> hertz;
    const std::pair<const char*, int> libraryClocks[] = {
        {"core", QV_CORE_CLOCK}, {"bus", QV_BUS_CLOCK}, {"rated", QV_RATED_CLOCK}};
    for (const auto& [clock, code] : libraryClocks) {
        if (answerNumber(answers, code, value) && value > 0) {
            hertz.push_back(hertzSample(clock, "library", value));
        }
    }
    if (clocks && clocks->measured) {
        const CommandClock& c = clocks->command;
        if (c.tscMeasured && c.tscMhz > 0) hertz.push_back(hertzSample("tsc", "measured", c.tscMhz));
        if (c.cpufreqBaseMhz > 0) hertz.push_back(hertzSample("base", "cpufreq", c.cpufreqBaseMhz));
        if (c.cpufreqMaxMhz > 0) hertz.push_back(hertzSample("max", "cpufreq", c.cpufreqMaxMhz));
    }
    family(out, "quarnex_cpu_clock_hertz",
           "Clocks: the library's answers (source library), the command's own TSC measurement and cpufreq.", hertz);
}

}  // namespace

std::string prometheusLabelValue(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '"') out += "\\\"";
        else if (c == '\n') out += "\\n";
        else if (byte >= 0x80) {
            out += char(0xC0 | (byte >> 6));
            out += char(0x80 | (byte & 0x3F));
        } else {
            out += c;
        }
    }
    return out;
}

std::string prometheusText(const qxid_identification* id, const SessionAnswers& answers, const ClockNotes* clocks) {
    std::string out;
    processorFamilies(out, id);
    topologyFamilies(out, id);
    cacheFamilies(out, id);
    libraryFamilies(out, answers, clocks);
    return out;
}

}  // namespace quarnex::cli
