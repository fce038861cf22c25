#!/usr/bin/env python3
"""Writes the machine file of a two-socket Sapphire Rapids server with
Hyper-Threading and N logical processors (N even), for the scaling runs:
shared statements first, then each processor's leaf 1 and 0Bh.
Usage: server_machine.py N > file"""
import sys


def server(threads):
    packages = 1 if threads < 4 else 2
    cores = max(1, threads // (2 * packages))
    per_package = cores * 2 if threads > 1 else 1
    shift = 1 + (cores - 1).bit_length()
    core_ids = min(cores, 64) - 1
    out = ["quarnex-machine 1",
           "cpuid 0 0000000D 756E6547 6C65746E 49656E69",
           "cpuid 4.0 %08X 02C0003F 0000003F 00000000" % (0x121 | 1 << 14 | core_ids << 26),
           "cpuid 4.1 %08X 01C0003F 0000003F 00000000" % (0x122 | 1 << 14 | core_ids << 26),
           "cpuid 4.2 %08X 03C0003F 000007FF 00000000" % (0x143 | 1 << 14 | core_ids << 26),
           "cpuid 4.3 %08X 0380003F 0001BFFF 00000004" % (0x163 | (per_package - 1) << 14 | core_ids << 26),
           "cpuid 80000000 80000008 00000000 00000000 00000000",
           "cpuid 80000008 00003934 00000000 00000000 00000000"]
    for cpu in range(threads):
        package, core, thread = cpu // per_package, cpu % per_package // 2, cpu % 2
        x2apic = package << shift | core << 1 | thread
        out.append("cpu %d" % cpu)
        out.append("cpuid 1 000806F8 %08X 7FFEFBFF BFEBFBFF" % ((x2apic & 0xFF) << 24 | min(per_package, 255) << 16 | 0x800))
        out.append("cpuid B.0 00000001 00000002 00000100 %08X" % x2apic)
        out.append("cpuid B.1 %08X %08X 00000201 %08X" % (shift, per_package, x2apic))
        out.append("cpuid B.2 00000000 00000000 00000002 %08X" % x2apic)
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    sys.stdout.write(server(int(sys.argv[1])))
