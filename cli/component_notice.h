// The native seam as the command installs it: every call goes to the
// native implementation; when the library reports that it could not load
// the hardware-access component, the command adds on stderr the full path
// it was looked for at.
#pragma once
#include "sim/forwarding_seam.h"

namespace quarnex::cli {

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
