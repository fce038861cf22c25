// The ACPI tables as the Linux kernel publishes them under sysfs, for the
// firmware probe on machines whose legacy firmware area holds no root
// pointer (UEFI).
#pragma once

#include "platform/system.h"

namespace quarnex {

// Environment variable naming another sysfs root (tests point it at a
// folder of stand-in files); a set-user-ID host ignores it.
inline constexpr const char* kSysfsRootVariable = "QUARNEX_SYSFS_ROOT";

// Reads SYSFS/firmware/efi/systab (the root pointer's address, from its
// ACPI20= line, else its ACPI= line) and SYSFS/firmware/acpi/tables/FACP
// (the PM1a event block at offset 0x38). A file that is missing, too large,
// malformed or fails its checks contributes nothing; false when neither
// gave anything.
bool readPublishedAcpi(PublishedAcpi& out);

}  // namespace quarnex
