#include "identify/identification_frame.h"

namespace quarnex {

void ProcessorRecord::identifyAmd() {
    IdentificationTexts texts;
    beginIdentification(*this, "AMD CPU", texts);
    finishIdentification(*this, 'a', texts);
}

}  // namespace quarnex
