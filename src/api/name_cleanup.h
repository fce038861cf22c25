#pragma once

namespace quarnex {

struct ModuleState;

// Query code 31: the model name with " Black Edition" and the clean-up of
// names the resolution does not know.
void modelNameAnswer(ModuleState& m, char* out, unsigned cap);
// Query code 32: the model designation, or the model number taken from the
// brand text.
void modelDesignationAnswer(ModuleState& m, char* out, unsigned cap);

}  // namespace quarnex
