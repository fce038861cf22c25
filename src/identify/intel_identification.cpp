#include "identify/identification_frame.h"

namespace quarnex {

void ProcessorRecord::identifyIntel() {
    IdentificationTexts texts;
    beginIdentification(*this, "intel CPU", texts);
    finishIdentification(*this, 'i', texts);
}

}  // namespace quarnex
