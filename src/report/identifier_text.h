#pragma once

namespace quarnex {

// The processor identifier: signature and serial number, or feature flags and
// signature, in hexadecimal groups of four; "N/A" for vendors other than
// Intel and AMD.
const char* identifierText();
const char* processorIdText();

}  // namespace quarnex
