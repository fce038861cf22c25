#include "cli/component_notice.h"

#include <cstdio>
#include <cstring>

namespace quarnex::cli {

void ComponentNoticeSeam::showMessage(const char* text, const char* caption) {
    ForwardingSeam::showMessage(text, caption);
    if (!text || std::strcmp(text, "Load library fail") != 0) return;
    const std::string path = componentLookupPath(*this);
    if (!path.empty()) {
        std::fprintf(stderr, "quarnex: the hardware-access component was looked for at %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "quarnex: the folder of the hardware-access component could not be worked out\n");
    }
    std::fflush(stderr);
}

}  // namespace quarnex::cli
