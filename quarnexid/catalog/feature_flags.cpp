/*
 * Turns CPUID answers into the names of the feature flags that are set. A constant table ties a
 * name to one bit of one register of a leaf and sub-leaf, and setFeatureFlags walks it in order,
 * skips the rows whose leaf the processor does not define, and collects the names whose bit is 1.
 * The answers come through a CpuidSource, so the same walk serves a captured snapshot as well as
 * any other source. A second table, worked out at compile time from the first, lets the walk
 * report the same `own` verdict that isOwnFlagName gives for a bare name. hasFlag then searches a
 * finished list by text and needs neither table. The functions change no shared state, so there is
 * no order of calls to keep beyond having a list before searching it.
 */
#include "catalog/feature_flags.h"

#include <array>
#include <cstring>

#include "catalog/cpuid_snapshot.h"

namespace quarnex::catalog {

namespace {

// Grouped by leaf, sub-leaf and register, in bit order. Names from Linux's
// arch/x86/include/asm/cpufeatures.h; leaf 0x14's from its Intel PT driver's
// capability names (arch/x86/events/intel/pt.c), leaf 0x19's from Intel's
// Key Locker document (Linux names none); bit 8 of 0x80000007 EDX
// (invariant TSC) is what Linux shows as both constant_tsc and nonstop_tsc.
// `own` marks the bits /proc/cpuinfo does not show: those cpufeatures.h
// gives no name to print (an empty "" before Linux 6.12, no quoted name
// since), the scattered capabilities of leaves 0x14 and 0x19, and the bits
// the kernel does not define (0x80000008 EBX bit 19).
constexpr FeatureFlag kFlags[] = {
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 0, .name = "fpu"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 1, .name = "vme"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 2, .name = "de"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 3, .name = "pse"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 4, .name = "tsc"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 5, .name = "msr"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 6, .name = "pae"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 7, .name = "mce"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 8, .name = "cx8"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 9, .name = "apic"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 11, .name = "sep"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 12, .name = "mtrr"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 13, .name = "pge"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 14, .name = "mca"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 15, .name = "cmov"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 16, .name = "pat"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 17, .name = "pse36"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 18, .name = "pn"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 19, .name = "clflush"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 21, .name = "dts"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 22, .name = "acpi"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 23, .name = "mmx"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 24, .name = "fxsr"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 25, .name = "sse"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 26, .name = "sse2"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 27, .name = "ss"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 28, .name = "ht"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 29, .name = "tm"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 30, .name = "ia64"},
    {.leaf = 1, .subleaf = 0, .reg = Register::edx, .bit = 31, .name = "pbe"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 0, .name = "pni"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 1, .name = "pclmulqdq"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 2, .name = "dtes64"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 3, .name = "monitor"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 4, .name = "ds_cpl"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 5, .name = "vmx"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 6, .name = "smx"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 7, .name = "est"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 8, .name = "tm2"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 9, .name = "ssse3"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 10, .name = "cid"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 11, .name = "sdbg"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 12, .name = "fma"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 13, .name = "cx16"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 14, .name = "xtpr"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 15, .name = "pdcm"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 17, .name = "pcid"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 18, .name = "dca"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 19, .name = "sse4_1"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 20, .name = "sse4_2"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 21, .name = "x2apic"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 22, .name = "movbe"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 23, .name = "popcnt"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 24, .name = "tsc_deadline_timer"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 25, .name = "aes"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 26, .name = "xsave"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 27, .name = "osxsave", .own = true},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 28, .name = "avx"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 29, .name = "f16c"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 30, .name = "rdrand"},
    {.leaf = 1, .subleaf = 0, .reg = Register::ecx, .bit = 31, .name = "hypervisor"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 0, .name = "dtherm"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 1, .name = "ida"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 2, .name = "arat"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 4, .name = "pln"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 6, .name = "pts"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 7, .name = "hwp"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 8, .name = "hwp_notify"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 9, .name = "hwp_act_window"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 10, .name = "hwp_epp"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 11, .name = "hwp_pkg_req"},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 15, .name = "hwp_highest_perf_change", .own = true},
    {.leaf = 6, .subleaf = 0, .reg = Register::eax, .bit = 19, .name = "hfi"},
    {.leaf = 6, .subleaf = 0, .reg = Register::ecx, .bit = 0, .name = "aperfmperf"},
    {.leaf = 6, .subleaf = 0, .reg = Register::ecx, .bit = 3, .name = "epb"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 0, .name = "fsgsbase"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 1, .name = "tsc_adjust"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 2, .name = "sgx"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 3, .name = "bmi1"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 4, .name = "hle"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 5, .name = "avx2"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 6, .name = "fdp_excptn_only", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 7, .name = "smep"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 8, .name = "bmi2"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 9, .name = "erms"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 10, .name = "invpcid"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 11, .name = "rtm"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 12, .name = "cqm"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 13, .name = "zero_fcs_fds", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 14, .name = "mpx"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 15, .name = "rdt_a"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 16, .name = "avx512f"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 17, .name = "avx512dq"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 18, .name = "rdseed"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 19, .name = "adx"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 20, .name = "smap"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 21, .name = "avx512ifma"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 23, .name = "clflushopt"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 24, .name = "clwb"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 25, .name = "intel_pt"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 26, .name = "avx512pf"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 27, .name = "avx512er"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 28, .name = "avx512cd"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 29, .name = "sha_ni"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 30, .name = "avx512bw"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ebx, .bit = 31, .name = "avx512vl"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 1, .name = "avx512vbmi"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 2, .name = "umip"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 3, .name = "pku"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 4, .name = "ospke"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 5, .name = "waitpkg"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 6, .name = "avx512_vbmi2"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 7, .name = "shstk", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 8, .name = "gfni"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 9, .name = "vaes"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 10, .name = "vpclmulqdq"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 11, .name = "avx512_vnni"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 12, .name = "avx512_bitalg"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 13, .name = "tme"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 14, .name = "avx512_vpopcntdq"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 16, .name = "la57"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 22, .name = "rdpid"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 24, .name = "bus_lock_detect"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 25, .name = "cldemote"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 27, .name = "movdiri"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 28, .name = "movdir64b"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 29, .name = "enqcmd"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 30, .name = "sgx_lc"},
    {.leaf = 7, .subleaf = 0, .reg = Register::ecx, .bit = 31, .name = "pks", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 2, .name = "avx512_4vnniw"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 3, .name = "avx512_4fmaps"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 4, .name = "fsrm"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 8, .name = "avx512_vp2intersect"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 9, .name = "srbds_ctrl", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 10, .name = "md_clear"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 11, .name = "rtm_always_abort", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 13, .name = "tsx_force_abort", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 14, .name = "serialize"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 15, .name = "hybrid_cpu", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 16, .name = "tsxldtrk"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 18, .name = "pconfig"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 19, .name = "arch_lbr"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 20, .name = "ibt"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 22, .name = "amx_bf16"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 23, .name = "avx512_fp16"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 24, .name = "amx_tile"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 25, .name = "amx_int8"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 26, .name = "spec_ctrl", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 27, .name = "intel_stibp", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 28, .name = "flush_l1d"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 29, .name = "arch_capabilities"},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 30, .name = "core_capabilities", .own = true},
    {.leaf = 7, .subleaf = 0, .reg = Register::edx, .bit = 31, .name = "spec_ctrl_ssbd", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 0, .name = "sha512", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 1, .name = "sm3", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 2, .name = "sm4", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 4, .name = "avx_vnni"},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 5, .name = "avx512_bf16"},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 7, .name = "cmpccxadd", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 8, .name = "arch_perfmon_ext", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 10, .name = "fzrm", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 11, .name = "fsrs", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 12, .name = "fsrc", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 17, .name = "fred"},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 18, .name = "lkgs", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 19, .name = "wrmsrns", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 21, .name = "amx_fp16", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 23, .name = "avx_ifma", .own = true},
    {.leaf = 7, .subleaf = 1, .reg = Register::eax, .bit = 26, .name = "lam"},
    // Linux's scattered features (arch/x86/kernel/cpu/scattered.c).
    {.leaf = 7, .subleaf = 1, .reg = Register::ebx, .bit = 0, .name = "intel_ppin"},
    {.leaf = 13, .subleaf = 1, .reg = Register::eax, .bit = 0, .name = "xsaveopt"},
    {.leaf = 13, .subleaf = 1, .reg = Register::eax, .bit = 1, .name = "xsavec"},
    {.leaf = 13, .subleaf = 1, .reg = Register::eax, .bit = 2, .name = "xgetbv1"},
    {.leaf = 13, .subleaf = 1, .reg = Register::eax, .bit = 3, .name = "xsaves"},
    {.leaf = 13, .subleaf = 1, .reg = Register::eax, .bit = 4, .name = "xfd", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 0, .name = "cr3_filtering", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 1, .name = "psb_cyc", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 2, .name = "ip_filtering", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 3, .name = "mtc", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 4, .name = "ptwrite", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ebx, .bit = 5, .name = "power_event_trace", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ecx, .bit = 0, .name = "topa_output", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ecx, .bit = 1, .name = "topa_multiple_entries", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ecx, .bit = 2, .name = "single_range_output", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ecx, .bit = 3, .name = "output_subsys", .own = true},
    {.leaf = 0x14u, .subleaf = 0, .reg = Register::ecx, .bit = 31, .name = "payloads_lip", .own = true},
    // Linux names no flag of leaf 0x19: these are the names of Intel's Key
    // Locker document (AESKLE, wide Key Locker, IWKeyBackup).
    {.leaf = 0x19u, .subleaf = 0, .reg = Register::ebx, .bit = 0, .name = "aeskle", .own = true},
    {.leaf = 0x19u, .subleaf = 0, .reg = Register::ebx, .bit = 2, .name = "wide_kl", .own = true},
    {.leaf = 0x19u, .subleaf = 0, .reg = Register::ebx, .bit = 4, .name = "iwkey_backup", .own = true},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 11, .name = "syscall"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 19, .name = "mp"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 20, .name = "nx"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 22, .name = "mmxext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 25, .name = "fxsr_opt"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 26, .name = "pdpe1gb"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 27, .name = "rdtscp"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 29, .name = "lm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 30, .name = "3dnowext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::edx, .bit = 31, .name = "3dnow"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 0, .name = "lahf_lm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 1, .name = "cmp_legacy"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 2, .name = "svm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 3, .name = "extapic"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 4, .name = "cr8_legacy"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 5, .name = "abm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 6, .name = "sse4a"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 7, .name = "misalignsse"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 8, .name = "3dnowprefetch"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 9, .name = "osvw"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 10, .name = "ibs"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 11, .name = "xop"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 12, .name = "skinit"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 13, .name = "wdt"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 15, .name = "lwp"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 16, .name = "fma4"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 17, .name = "tce"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 19, .name = "nodeid_msr"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 21, .name = "tbm"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 22, .name = "topoext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 23, .name = "perfctr_core"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 24, .name = "perfctr_nb"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 26, .name = "bpext"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 27, .name = "ptsc"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 28, .name = "perfctr_llc"},
    {.leaf = 0x80000001u, .subleaf = 0, .reg = Register::ecx, .bit = 29, .name = "mwaitx"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::ebx, .bit = 0, .name = "overflow_recov"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::ebx, .bit = 1, .name = "succor"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::ebx, .bit = 3, .name = "smca"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 7, .name = "hw_pstate"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 8, .name = "constant_tsc"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 8, .name = "nonstop_tsc"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 9, .name = "cpb"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 11, .name = "proc_feedback"},
    {.leaf = 0x80000007u, .subleaf = 0, .reg = Register::edx, .bit = 12, .name = "acc_power"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 0, .name = "clzero"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 1, .name = "irperf"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 2, .name = "xsaveerptr"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 4, .name = "rdpru"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 9, .name = "wbnoinvd"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 12, .name = "amd_ibpb", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 14, .name = "amd_ibrs", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 15, .name = "amd_stibp", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 17, .name = "amd_stibp_always_on", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 19, .name = "amd_ibrs_same_mode", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 23, .name = "amd_ppin"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 24, .name = "amd_ssbd", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 25, .name = "virt_ssbd"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 26, .name = "amd_ssb_no", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 27, .name = "cppc"},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 28, .name = "amd_psfd", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 29, .name = "btc_no", .own = true},
    {.leaf = 0x80000008u, .subleaf = 0, .reg = Register::ebx, .bit = 31, .name = "brs"},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 0, .name = "no_nested_data_bp", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 1, .name = "wrmsr_xx_base_ns", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 2, .name = "lfence_rdtsc", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 6, .name = "null_sel_clr_base", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 8, .name = "autoibrs", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 9, .name = "no_smm_ctl_msr", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 17, .name = "gp_on_user_cpuid", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 20, .name = "prefetchi", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 24, .name = "eraps", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 27, .name = "sbpb", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 28, .name = "ibpb_brtype", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 29, .name = "srso_no", .own = true},
    {.leaf = 0x80000021u, .subleaf = 0, .reg = Register::eax, .bit = 30, .name = "srso_user_kernel_no", .own = true},
};

// Lets the tables name a register as data, so that one bit test serves both the flag rows and the
// leaf 7 announcements. The whole 32-bit value is returned, and shifting and masking are left to
// the caller.
uint32_t registerOf(const CpuidResult& r, Register reg) {
    // There is no default case, so a compiler that checks enum switches can point here when
    // Register gains an enumerator.
    switch (reg) {
    case Register::eax: return r.eax;
    case Register::ebx: return r.ebx;
    case Register::ecx: return r.ecx;
    case Register::edx: return r.edx;
    }
    // Reached only by a value that is none of the four cases. Zero makes every bit tested on it
    // read as clear, so such a row would report its flag as not set.
    return 0;
}

// Leaves whose contents are defined only where a leaf 7 flag announces the
// feature they describe (elsewhere, AMD's processors among them, the leaf is
// reserved): Intel PT's capabilities (leaf 7 EBX bit 25) and Key Locker's
// (leaf 7 ECX bit 23), as Intel's SDM defines leaves 0x14 and 0x19.
struct AnnouncedLeaf {
    // Matched against the leaf number alone, so one announcement covers every sub-leaf of that
    // leaf.
    uint32_t leaf;
    // A register of leaf 7, sub-leaf 0, and not of the leaf being announced. That answer has to be
    // read before any row here can be judged.
    Register reg;
    // Used as a shift count on a 32-bit value, so it must stay between 0 and 31; a larger shift is
    // undefined behaviour.
    uint8_t bit;
};
// A leaf that is not listed here needs no announcement, so a new feature-dependent leaf in kFlags
// must get a row here too, or its bits are read on processors where they are reserved. Keep one
// row per leaf, because the lookup stops at the first match. The Key Locker bit has no row in
// kFlags, so it gates leaf 0x19 without appearing as a flag itself.
constexpr AnnouncedLeaf kAnnouncedLeaves[] = {
    {.leaf = 0x14u, .reg = Register::ebx, .bit = 25},
    {.leaf = 0x19u, .reg = Register::ecx, .bit = 23},
};

// Beside each row, the `own` of the first row of its name, which decides
// for the name wherever it is set.
constexpr auto kOwnByName = [] {
    // Sized from kFlags and indexed like it, so the two tables cannot drift apart when rows are
    // added or moved. The braces start it all false, and the loop below then writes every element.
    std::array<bool, std::size(kFlags)> own{};
    // The search is quadratic in the number of rows, but the result is a constexpr variable, so
    // the compiler pays for it and a running program does not. It also means that name.view() must
    // stay usable in a constant expression.
    for (size_t i = 0; i < std::size(kFlags); ++i) {
        // A row starts as its own first row. When no earlier row carries the same name this
        // stands, and the row keeps its own `own` value.
        size_t first = i;
        // Only earlier rows are searched, so for row 0 the loop does not run at all. A later row
        // of the same name finds this one when its own turn comes.
        for (size_t j = 0; j < i; ++j) {
            // Rows are matched by name and not by bit: constant_tsc and nonstop_tsc share bit 8 of
            // the same register, yet each is the first row of its name and decides for itself.
            if (kFlags[j].name.view() == kFlags[i].name.view()) {
                first = j;
                // Stopping here keeps the earliest match. Without it, with the same name in rows
                // 10, 40 and 90, row 90 would take its value from row 40 instead of row 10, and
                // could then disagree with isOwnFlagName, which stops at the first row too.
                break;
            }
        }
        // With a name in rows 10 and 40, own[40] becomes kFlags[10].own, whatever row 40 says
        // about itself. Marking only a later row of a repeated name therefore has no effect.
        own[i] = kFlags[first].own;
    }
    return own;
}();

}  // namespace

// Returns the names of the set flags in table order, not in the order of any bit mask, and does
// not remove duplicates: a name with two rows appears twice when both bits are set. `own` may be
// null. Otherwise it is replaced by one entry per returned name at the same index, so that
// (*own)[k] belongs to the k-th name.
std::vector<const char*> setFeatureFlags(CpuidSource& cpu, std::vector<bool>* own) {
    // EAX of leaf 0 is the highest standard leaf. It has to be known before any other standard
    // leaf is read, because Intel processors answer a leaf beyond the maximum with the data of
    // their highest basic leaf, and those bits would pass for flags.
    const uint32_t maxStandard = cpu.cpuid(0, 0).eax;
    // The extended leaves have a maximum of their own, reported by 0x80000000. The raw EAX passes
    // through validExtendedMaximum first, since a processor without extended leaves may put
    // unrelated data there. The code below takes 0 to mean that there are none.
    const uint32_t maxExtended = validExtendedMaximum(cpu.cpuid(0x80000000u, 0).eax);
    // Read ahead of the table walk because it decides about other rows: EAX bounds the sub-leaves
    // of leaf 7, and EBX and ECX announce leaves 0x14 and 0x19. On a processor whose maximum is
    // below 7 the empty result leaves the sub-leaf bound at 0 and both announcement bits clear.
    const CpuidResult leaf7 = maxStandard >= 7 ? cpu.cpuid(7, 0) : CpuidResult{};
    // This is the number of the highest sub-leaf, not a count. A value of 0 means that only
    // sub-leaf 0 exists, and 1 admits the rows of sub-leaf 1.
    const uint32_t leaf7Subleaves = leaf7.eax;
    // Answers from the leaf 7 result already held, so asking it for row after row costs no further
    // CPUID read.
    const auto announced = [&](uint32_t leaf) {
        for (const AnnouncedLeaf& a : kAnnouncedLeaves) {
            // The shift binds tighter than the mask, so this is (register >> bit) & 1. For leaf
            // 0x14 with leaf 7 EBX equal to 0x02000000, the shift by 25 gives 1 and the leaf is
            // used; with EBX equal to 0x01000000 it gives 0 and all the rows of 0x14 are skipped.
            if (a.leaf == leaf) return (registerOf(leaf7, a.reg) >> a.bit & 1) != 0;
        }
        // The ordinary case: a leaf without an announcement row depends on the maximum leaf alone.
        return true;
    };
    // Decides from the leaf and sub-leaf numbers whether a row may be read at all. The bit itself
    // plays no part, so all rows of one leaf and sub-leaf get the same answer.
    const auto defined = [&](const FeatureFlag& flag) {
        // Extended leaves have to be settled before the standard test, which would reject them all
        // because their numbers lie far above any standard maximum. With a maximum of 0x80000008,
        // the rows of 0x80000007 and 0x80000008 are kept and those of 0x80000021 are dropped.
        if (flag.leaf >= 0x80000000u) return maxExtended != 0 && flag.leaf <= maxExtended;
        // With a maximum of 0xD, for example, leaf 13 is still read while 0x14 and 0x19 are
        // dropped, whatever leaf 7 announces about them.
        if (flag.leaf > maxStandard) return false;
        // Only leaf 7 is bounded by sub-leaf here, because the bound comes from its own EAX. The
        // sub-leaf 1 rows of leaf 13 pass on the leaf number alone. A table row for a new sub-leaf
        // of leaf 7 is covered by this test without further change.
        if (flag.leaf == 7 && flag.subleaf > leaf7Subleaves) return false;
        // Asked last, so an announcement can only narrow what the maximum leaf already allows and
        // can never admit a leaf beyond it.
        return announced(flag.leaf);
    };
    std::vector<const char*> set;
    // No row has this leaf number, so the first row that passes `defined` is sure to miss and fill
    // `cached` before any bit of it is tested. Starting from 0 and 0 would instead match a row for
    // leaf 0, if one were ever added, and test it against an empty answer.
    uint32_t cachedLeaf = 0xFFFFFFFFu;
    uint32_t cachedSubleaf = 0;
    CpuidResult cached;
    // Entries left from an earlier call would shift every later index against the returned names,
    // so a reused vector is emptied first, even when no flag turns out to be set.
    if (own) own->clear();
    // Walks by index because the row number is also the key into kOwnByName.
    for (size_t i = 0; i < std::size(kFlags); ++i) {
        const FeatureFlag& flag = kFlags[i];
        // Must stay ahead of the read below: an undefined leaf is then never requested, and its
        // contents cannot be mistaken for flags. A skipped row leaves the cached answer untouched.
        if (!defined(flag)) continue;
        // Remembers only the last answer, which is enough because the table groups its rows by
        // leaf and sub-leaf. The EDX and ECX rows of leaf 1 share one read, and moving from leaf 7
        // sub-leaf 0 to sub-leaf 1 causes a new one. Rows placed out of their group would still
        // give correct flags, at the price of extra reads.
        if (flag.leaf != cachedLeaf || flag.subleaf != cachedSubleaf) {
            cached = cpu.cpuid(flag.leaf, flag.subleaf);
            // Both halves of the key are updated together with the answer. If the sub-leaf were
            // left behind, the rows of leaf 7 sub-leaf 1 would trigger a fresh read each time.
            cachedLeaf = flag.leaf;
            cachedSubleaf = flag.subleaf;
        }
        // The same shift and mask as for the announcements. If leaf 1 EDX were 0x06000000, bits 25
        // and 26 would be set, and of the EDX rows only sse and sse2 would get past this line.
        if ((registerOf(cached, flag.reg) >> flag.bit & 1) == 0) continue;
        // One bit may add more than one name: bit 8 of 0x80000007 EDX adds constant_tsc and then
        // nonstop_tsc, as they are two rows.
        set.push_back(flag.name.get());
        // Pushed straight after the name, and only for names that were pushed, which keeps the two
        // vectors the same length. It takes the value from kOwnByName and not from flag.own, so
        // that the verdict on a repeated name does not depend on which of its rows was set.
        if (own) own->push_back(kOwnByName[i]);
    }
    return set;
}

// Gives the verdict for a name alone, without a processor: it says nothing about whether the flag
// is set or even defined on this machine. The search is linear over the whole table, so a caller
// with many names does better to take the `own` vector that setFeatureFlags fills in the same
// walk.
bool isOwnFlagName(std::string_view name) {
    for (const FeatureFlag& flag : kFlags) {
        // Returns at the first row of the name even when its answer is false; a later row of the
        // same name is not consulted. This is the rule that kOwnByName is built on, and the two
        // must change together.
        if (name == flag.name.view()) return flag.own;
    }
    // A name missing from the table gets the same answer as a known flag that is not marked, so
    // false does not prove that the name is known.
    return false;
}

// Searches a list such as the one setFeatureFlags returns. Neither `name` nor any element may be
// null, because strcmp reads through both pointers.
bool hasFlag(std::span<const char* const> flags, const char* name) {
    for (const char* flag : flags) {
        // Compares the text, not the pointers, so a caller may pass a literal of its own. The
        // match is of whole names and is case-sensitive: "sse" does not match "sse2", and "AVX"
        // does not match "avx".
        if (std::strcmp(flag, name) == 0) return true;
    }
    // Also the answer for an empty list. For a list from setFeatureFlags, false covers a clear
    // bit, a leaf the processor does not define and a misspelt name alike.
    return false;
}

}  // namespace quarnex::catalog
