// Writes a machine in each of the four machine-file spellings: the native
// one with every statement (a fuzz finding becomes a machine file of the
// tests), and the three public-dump spellings (seeds of the reader target):
// CPUID, and in the Windows tools' spelling the registers.
#pragma once
#include <string>

#include "sim/machine.h"

namespace quarnex::fuzz {

// Native: CPUID, registers and everything else the machine describes.
std::string writeFullNativeMachine(const sim::Machine& machine, const std::string& comment);
// "CPUID 00000004: EAX-EBX-ECX-EDX [SL 01]" under one section per processor,
// then "MSR 00000198: VVVV-VVVV-VVVV-VVVV" for a machine with the component.
std::string writeSystemToolDump(const sim::Machine& machine);
// "basic_cpuid[1]=...", "ext_cpuid[0]=...", "intel_fn4[1]=..." per processor.
std::string writeLibcpuidDump(const sim::Machine& machine);
// "   0x00000004 0x01: eax=0x... ebx=0x... ecx=0x... edx=0x..." per processor.
std::string writeCpuidRDump(const sim::Machine& machine);

}  // namespace quarnex::fuzz
