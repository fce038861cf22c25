// The two exported entry points and the dispatch of the query codes.
#include "quarnex.h"

#include "api/answers.h"
#include "core/module_state.h"
#include "core/text.h"
#include "platform/system.h"

using namespace quarnex;

extern "C" QUARNEX_API const char* QUARNEX_CALL QvFunc(int32_t queryCode, int32_t affinityArg,
                                                       const char* portText, char* /*outText*/) {
    ModuleState& m = moduleState();
    seam().setProcessAffinity(static_cast<uint32_t>(affinityArg) + 1u);
    copyText(m.resultBuffer, "N/A");
    if (const char* direct = answerQuery(m, queryCode, portText)) return direct;
    return m.resultBuffer[0] ? m.resultBuffer : "N/A";
}

extern "C" QUARNEX_API int32_t QUARNEX_CALL QvFunc2(int32_t queryCode, int32_t affinityArg, const char* portText,
                                                    char* outText) {
    const char* answer = QvFunc(queryCode, affinityArg, portText, outText);
    if (outText) copyText(outText, 256, answer);
    return 0;
}
