/*
 * Turns CPUID registers into readable identification: vendor, family, model, stepping, brand,
 * hypervisor name and a blank-separated list of feature names. readRawIdentification first learns
 * the highest standard and extended leaf, because these limits decide which later leaves may be
 * read. Text is gathered by appendRegister and cleaned by trimmed, while the feature list comes
 * from walking kFlags, with present filtering out unreported leaves and registerOf picking the
 * register to test. No processor is selected here, so the answers belong to whichever one the
 * calling process is running on.
 */
#include "cli/raw_identification.h"

#include <cstring>

namespace quarnex::cli {

namespace {

// Names the CPUID output register a flag lives in, so that kFlags can stay plain data; registerOf
// maps it back to a field.
enum class Reg : uint8_t { Eax, Ebx, Ecx, Edx };

// One feature flag: the CPUID leaf, sub-leaf, register and bit that carry it,
// and its name as Linux's /proc/cpuinfo spells it.
struct FeatureFlag {
    // The designated initialisers in kFlags must name the fields in this declaration order, so
    // moving a field means reordering every entry.
    uint32_t leaf;
    // Nonzero only for some leaf 7 entries; present compares it with a limit for that leaf alone.
    uint32_t subleaf;
    Reg reg;
    // Must be 0 to 31, since it is used as a shift count on a 32-bit register.
    uint8_t bit;
    const char* name;
};

// The order of the entries is the order of the names in the output. Entries of one leaf and
// sub-leaf stand together, which lets the loop in readRawIdentification reuse a single CPUID
// result for the whole run; a scattered entry would still work but cost extra reads. Bits without
// an entry, such as 10, 20 and 30 of leaf 1 EDX, are left out of the list silently.
constexpr FeatureFlag kFlags[] = {
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 0, .name = "fpu"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 1, .name = "vme"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 2, .name = "de"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 3, .name = "pse"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 4, .name = "tsc"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 5, .name = "msr"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 6, .name = "pae"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 7, .name = "mce"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 8, .name = "cx8"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 9, .name = "apic"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 11, .name = "sep"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 12, .name = "mtrr"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 13, .name = "pge"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 14, .name = "mca"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 15, .name = "cmov"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 16, .name = "pat"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 17, .name = "pse36"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 18, .name = "pn"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 19, .name = "clflush"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 21, .name = "dts"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 22, .name = "acpi"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 23, .name = "mmx"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 24, .name = "fxsr"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 25, .name = "sse"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 26, .name = "sse2"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 27, .name = "ss"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 28, .name = "ht"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 29, .name = "tm"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Edx, .bit = 31, .name = "pbe"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 0, .name = "pni"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 1, .name = "pclmulqdq"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 2, .name = "dtes64"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 3, .name = "monitor"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 4, .name = "ds_cpl"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 5, .name = "vmx"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 6, .name = "smx"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 7, .name = "est"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 8, .name = "tm2"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 9, .name = "ssse3"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 10, .name = "cid"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 11, .name = "sdbg"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 12, .name = "fma"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 13, .name = "cx16"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 14, .name = "xtpr"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 15, .name = "pdcm"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 17, .name = "pcid"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 18, .name = "dca"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 19, .name = "sse4_1"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 20, .name = "sse4_2"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 21, .name = "x2apic"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 22, .name = "movbe"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 23, .name = "popcnt"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 24, .name = "tsc_deadline_timer"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 25, .name = "aes"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 26, .name = "xsave"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 27, .name = "osxsave"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 28, .name = "avx"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 29, .name = "f16c"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 30, .name = "rdrand"},
    {.leaf = 1, .subleaf = 0, .reg = Reg::Ecx, .bit = 31, .name = "hypervisor"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 0, .name = "fsgsbase"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 1, .name = "tsc_adjust"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 2, .name = "sgx"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 3, .name = "bmi1"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 4, .name = "hle"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 5, .name = "avx2"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 7, .name = "smep"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 8, .name = "bmi2"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 9, .name = "erms"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 10, .name = "invpcid"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 11, .name = "rtm"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 14, .name = "mpx"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 16, .name = "avx512f"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 17, .name = "avx512dq"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 18, .name = "rdseed"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 19, .name = "adx"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 20, .name = "smap"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 21, .name = "avx512ifma"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 23, .name = "clflushopt"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 24, .name = "clwb"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 26, .name = "avx512pf"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 27, .name = "avx512er"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 28, .name = "avx512cd"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 29, .name = "sha_ni"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 30, .name = "avx512bw"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ebx, .bit = 31, .name = "avx512vl"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 1, .name = "avx512vbmi"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 2, .name = "umip"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 3, .name = "pku"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 5, .name = "waitpkg"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 6, .name = "avx512_vbmi2"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 7, .name = "shstk"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 8, .name = "gfni"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 9, .name = "vaes"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 10, .name = "vpclmulqdq"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 11, .name = "avx512_vnni"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 12, .name = "avx512_bitalg"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 14, .name = "avx512_vpopcntdq"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 16, .name = "la57"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 22, .name = "rdpid"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 27, .name = "movdiri"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Ecx, .bit = 28, .name = "movdir64b"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 4, .name = "fsrm"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 8, .name = "avx512_vp2intersect"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 10, .name = "md_clear"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 14, .name = "serialize"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 15, .name = "hybrid_cpu"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 16, .name = "tsxldtrk"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 18, .name = "pconfig"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 20, .name = "ibt"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 22, .name = "amx_bf16"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 23, .name = "avx512_fp16"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 24, .name = "amx_tile"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 25, .name = "amx_int8"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 26, .name = "spec_ctrl"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 27, .name = "intel_stibp"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 28, .name = "flush_l1d"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 29, .name = "arch_capabilities"},
    {.leaf = 7, .subleaf = 0, .reg = Reg::Edx, .bit = 31, .name = "spec_ctrl_ssbd"},
    {.leaf = 7, .subleaf = 1, .reg = Reg::Eax, .bit = 4, .name = "avx_vnni"},
    {.leaf = 7, .subleaf = 1, .reg = Reg::Eax, .bit = 5, .name = "avx512_bf16"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 11, .name = "syscall"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 20, .name = "nx"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 22, .name = "mmxext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 25, .name = "fxsr_opt"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 26, .name = "pdpe1gb"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 27, .name = "rdtscp"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 29, .name = "lm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 30, .name = "3dnowext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Edx, .bit = 31, .name = "3dnow"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 0, .name = "lahf_lm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 1, .name = "cmp_legacy"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 2, .name = "svm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 3, .name = "extapic"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 4, .name = "cr8_legacy"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 5, .name = "abm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 6, .name = "sse4a"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 7, .name = "misalignsse"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 8, .name = "3dnowprefetch"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 9, .name = "osvw"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 10, .name = "ibs"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 11, .name = "xop"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 12, .name = "skinit"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 13, .name = "wdt"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 15, .name = "lwp"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 16, .name = "fma4"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 17, .name = "tce"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 21, .name = "tbm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 22, .name = "topoext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Reg::Ecx, .bit = 23, .name = "perfctr_core"},
};

// Selects one of the four output registers by its table tag, without interpreting the value.
uint32_t registerOf(const CpuidResult& r, Reg reg) {
    switch (reg) {
    case Reg::Eax: return r.eax;
    case Reg::Ebx: return r.ebx;
    case Reg::Ecx: return r.ecx;
    case Reg::Edx: return r.edx;
    }
    // Reached only by a value outside the four enumerators; 0 makes every flag test fail.
    return 0;
}

// Appends four characters, lowest byte first, which is how CPUID packs text into registers. The
// value 0x44434241 adds 41, 42, 43, 44 in hex, so "ABCD". NUL bytes are appended as well and are
// left for trimmed to deal with.
void appendRegister(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// Printable text of register bytes: NULs end it, blanks around it go.
std::string trimmed(const std::string& bytes) {
    // Without a NUL, find gives npos and substr keeps the whole string, as happens when text fills
    // its registers completely.
    std::string text = bytes.substr(0, bytes.find('\0'));
    // Only the space character counts as blank here. For "  AB " the first kept index is 2 and the
    // last is 3, so the length is 3 - 2 + 1 = 2 and "AB" remains.
    const size_t first = text.find_first_not_of(' ');
    // Text that is empty or all spaces ends here, so the search for the last character below is
    // certain to find one.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether CPUID reports `leaf` (and, for leaf 7, `subleaf`) at all.
bool present(const RawIdentification& raw, uint32_t leaf, uint32_t subleaf, uint32_t leaf7Subleaves) {
    // A maxExtendedLeaf of 0, stored when there are no extended leaves, rejects every extended
    // leaf. The check matters because a processor may answer an unsupported leaf with another
    // leaf's data, whose bits would then pass for features.
    if (leaf >= 0x80000000u) return raw.maxExtendedLeaf >= leaf;
    if (leaf > raw.maxStandardLeaf) return false;
    // With a highest sub-leaf of 0, the leaf 7 entries for sub-leaf 1 are skipped and those for
    // sub-leaf 0 are kept.
    return leaf != 7 || subleaf <= leaf7Subleaves;
}

}  // namespace

// The steps depend on each other: leaf 0 gates leaf 1, leaf 1 supplies the signature and the
// hypervisor bit, and both leaf limits must be stored before present is asked about any flag.
// Parts that the processor does not report keep the initial values of RawIdentification.
RawIdentification readRawIdentification(SystemSeam& system) {
    RawIdentification raw;
    const CpuidResult leaf0 = system.cpuid(0, 0);
    raw.maxStandardLeaf = leaf0.eax;
    // The vendor text runs through EBX, EDX and then ECX, not in register order; any other order
    // would scramble its twelve characters.
    appendRegister(raw.vendor, leaf0.ebx);
    appendRegister(raw.vendor, leaf0.edx);
    appendRegister(raw.vendor, leaf0.ecx);
    raw.vendor = trimmed(raw.vendor);
    // A processor whose highest leaf is 0 has no signature to read, so leaf1 is left as it was.
    if (raw.maxStandardLeaf >= 1) raw.leaf1 = system.cpuid(1, 0);

    // Packs stepping in bits 0 to 3, model in 4 to 7, family in 8 to 11, extended model in 16 to
    // 19 and extended family in 20 to 27. For 0x000906EA this gives stepping 10, model 14, family
    // 6 and extended model 9.
    const uint32_t signature = raw.leaf1.eax;
    const uint32_t model = (signature >> 4) & 0xF;
    const uint32_t family = (signature >> 8) & 0xF;
    raw.stepping = signature & 0xF;
    // The extended family is added only when the base family is 15. For 0x00A20F10 that is 15 + 10
    // = 25, whereas 0x000906EA stays at 6.
    raw.displayFamily = family == 0xF ? family + ((signature >> 20) & 0xFF) : family;
    // The extended model forms the upper four bits, but for families 6 and 15 only. 0x000906EA
    // gives (9 << 4) + 14 = 158, and 0x00A20F10 gives (2 << 4) + 1 = 33; a family 5 signature such
    // as 0x543 keeps its plain model 4.
    raw.displayModel = (family == 6 || family == 0xF) ? (((signature >> 16) & 0xF) << 4) + model : model;

    // Only answers from 0x80000000 to 0x800000FF are accepted as a limit. An answer of 0x80000008
    // is kept, while 0x16 is stored as 0 and switches off all the extended reads below.
    const uint32_t maxExtended = system.cpuid(0x80000000u, 0).eax;
    // Processors without extended leaves answer a standard leaf here.
    raw.maxExtendedLeaf = (maxExtended >= 0x80000000u && maxExtended < 0x80000100u) ? maxExtended : 0;
    if (raw.maxExtendedLeaf >= 0x80000001u) raw.extendedLeaf1 = system.cpuid(0x80000001u, 0);
    // The brand text is spread over three leaves, so it is read only when the last of them exists;
    // otherwise no partial brand is stored.
    if (raw.maxExtendedLeaf >= 0x80000004u) {
        std::string brand;
        for (uint32_t leaf = 0x80000002u; leaf <= 0x80000004u; ++leaf) {
            const CpuidResult r = system.cpuid(leaf, 0);
            // Here the registers do follow their natural order, 16 characters a leaf and 48 in
            // all. The pieces are joined before trimming, because a blank at the edge of a
            // register can belong to the middle of the text.
            for (uint32_t value : {r.eax, r.ebx, r.ecx, r.edx}) appendRegister(brand, value);
        }
        raw.brand = trimmed(brand);
    }
    // Bit 31 of leaf 1 ECX says that a hypervisor is present. The shift binds tighter than the
    // mask, so this tests (ecx >> 31) & 1. Without the bit, leaf 0x40000000 has no defined meaning
    // and is not read.
    if (raw.leaf1.ecx >> 31 & 1) {
        const CpuidResult r = system.cpuid(0x40000000u, 0);
        std::string name;
        // The order is EBX, ECX, EDX, unlike the vendor text of leaf 0. EAX carries a leaf number
        // rather than characters and is left out.
        for (uint32_t value : {r.ebx, r.ecx, r.edx}) appendRegister(name, value);
        raw.hypervisor = trimmed(name);
    }

    // Sub-leaf 0 of leaf 7 gives the highest sub-leaf in EAX. The 0 used when leaf 7 is missing
    // admits nothing by itself, since present has already refused the leaf by then.
    const uint32_t leaf7Subleaves = raw.maxStandardLeaf >= 7 ? system.cpuid(7, 0).eax : 0;
    // No entry of kFlags has this leaf number, so the first flag that is present forces a read and
    // `cached` is never used before it is filled.
    uint32_t cachedLeaf = 0xFFFFFFFFu;
    uint32_t cachedSubleaf = 0;
    CpuidResult cached;
    for (const FeatureFlag& flag : kFlags) {
        // Comes before the CPUID call, so unreported leaves are neither read nor allowed to
        // replace the cached result.
        if (!present(raw, flag.leaf, flag.subleaf, leaf7Subleaves)) continue;
        // Both numbers must match: sub-leaves 0 and 1 of leaf 7 return different registers, and
        // comparing the leaf alone would test the wrong bits.
        if (flag.leaf != cachedLeaf || flag.subleaf != cachedSubleaf) {
            cached = system.cpuid(flag.leaf, flag.subleaf);
            cachedLeaf = flag.leaf;
            cachedSubleaf = flag.subleaf;
        }
        // Shifts the flag's bit down to position 0 and masks it. With EDX = 0x02000000 and bit 25
        // the result is 1, so "sse" is listed. This is CPUID's own bit, with no check that the
        // operating system has enabled the feature.
        if (!(registerOf(cached, flag.reg) >> flag.bit & 1)) continue;
        // The separator goes in front of every name but the first, so the list has no blank at
        // either end and stays empty when no flag is set.
        if (!raw.flags.empty()) raw.flags += ' ';
        raw.flags += flag.name;
    }
    return raw;
}

}  // namespace quarnex::cli
