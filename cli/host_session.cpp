#include "cli/host_session.h"

#include "quarnex.h"

namespace quarnex::cli {

SessionAnswers runHostSequence(int affinityArg) {
    SessionAnswers answers;
    const std::string port = QvFunc(QV_FIRMWARE_PROBE, affinityArg, "", nullptr);
    answers.byCode[0] = port;
    for (int code = 0; code <= kLastCode; ++code) {
        answers.byCode[size_t(code - kFirstCode)] = QvFunc(code, affinityArg, port.c_str(), nullptr);
    }
    return answers;
}

const char* codeLabel(int code) {
    switch (code) {
    case -1: return "PM timer port";
    case 0: return "Threads";
    case 1: return "Cores";
    case 2: return "Code name";
    case 3: return "Technology";
    case 4: return "Package";
    case 5: return "Identifier";
    case 6: return "Processor type";
    case 7: return "Brand ID";
    case 8: return "Family";
    case 9: return "Model";
    case 10: return "Stepping";
    case 11: return "Display family";
    case 12: return "Display model";
    case 13: return "Stepping name";
    case 14: return "Brand";
    case 21: return "L1 data cache";
    case 22: return "L1 instruction cache";
    case 23: return "L2 cache";
    case 24: return "L3 cache";
    case 25: return "Rated clock (MHz)";
    case 26: return "Bus clock (MHz)";
    case 27: return "Core clock (MHz)";
    case 28: return "Multiplier";
    case 30: return "Instruction sets";
    case 31: return "Model name";
    case 32: return "Model";
    case 33: return "Version";
    case 34: return "Logo";
    case 35: return "Rated frequency";
    case 36: return "TDP";
    default: return "";
    }
}

}  // namespace quarnex::cli
