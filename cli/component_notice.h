// The native seam as the command installs it: every call goes to the
// native implementation; when the library reports that it could not load
// the hardware-access component, the command adds on stderr the full path
// it was looked for at.
#pragma once
#include <string>

#include "sim/forwarding_seam.h"

namespace quarnex::cli {

// The full path `system` loads the component from; empty when it cannot tell.
inline std::string componentLookupPath(SystemSeam& system) {
    char path[4096 + 32];
    return system.tolmPath(path, sizeof path) ? std::string(path) : std::string();
}

class ComponentNoticeSeam final : public sim::ForwardingSeam {
public:
    using ForwardingSeam::ForwardingSeam;
    void showMessage(const char* text, const char* caption) override;
};

// Installs a ComponentNoticeSeam over the native seam for its lifetime.
class ScopedComponentNotice {
public:
    ScopedComponentNotice() : seam_(nativeSeam()) { installSeam(&seam_); }
    ~ScopedComponentNotice() { installSeam(nullptr); }
    ScopedComponentNotice(const ScopedComponentNotice&) = delete;
    ScopedComponentNotice& operator=(const ScopedComponentNotice&) = delete;

private:
    ComponentNoticeSeam seam_;
};

}  // namespace quarnex::cli
