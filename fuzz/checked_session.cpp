#include "fuzz/checked_session.h"

#include <cstring>

#include "api/module_reset.h"
#include "core/module_state.h"
#include "fuzz/failed_access.h"
#include "quarnex.h"
#include "sim/simulator.h"

namespace quarnex::fuzz {

namespace {

constexpr size_t kAnswerBytes = 256;

// The caller's buffer of QvFunc2 and a guard behind it that must stay as it
// was.
struct GuardedBuffer {
    char text[kAnswerBytes];
    unsigned char guard[64];
};
constexpr unsigned char kGuardByte = 0xA5;

class Checker {
public:
    explicit Checker(SessionRun& run) : run_(run) {}

    void fault(int code, const std::string& what) {
        run_.faults.push_back("code " + std::to_string(code) + ": " + what);
    }

    // A QvFunc answer: a pointer to a text terminated within 256 bytes.
    std::string checkAnswer(int code, const char* answer) {
        if (!answer) {
            fault(code, "QvFunc answered a null pointer");
            return {};
        }
        const size_t length = strnlen(answer, kAnswerBytes);
        if (length == kAnswerBytes) {
            fault(code, "answer not terminated within 256 bytes");
            return std::string(answer, kAnswerBytes);
        }
        return std::string(answer, length);
    }

    std::string ask(int code, int32_t affinity, const char* port) {
        return checkAnswer(code, QvFunc(code, affinity, port, nullptr));
    }

    std::string ask2(int code, int32_t affinity, const char* port) {
        GuardedBuffer out;
        std::memset(&out, kGuardByte, sizeof out);
        const int32_t status = QvFunc2(code, affinity, port, out.text);
        if (status != 0) fault(code, "QvFunc2 returned " + std::to_string(status));
        for (unsigned char b : out.guard) {
            if (b != kGuardByte) {
                fault(code, "QvFunc2 wrote past 256 bytes");
                break;
            }
        }
        const void* end = std::memchr(out.text, '\0', kAnswerBytes);
        if (!end) {
            fault(code, "QvFunc2 left no terminator within 256 bytes");
            return {};
        }
        return std::string(out.text, static_cast<const char*>(end) - out.text);
    }

    void checkDetectionTime(int pass, uint64_t ticks) {
        if (ticks > detectionTickBound()) {
            fault(0, "detection " + std::to_string(pass) + " took " + std::to_string(ticks) +
                         " timer ticks, over the bound of " + std::to_string(detectionTickBound()));
        }
    }

private:
    SessionRun& run_;
};

}  // namespace

uint64_t detectionTickBound() {
    // A detection waits in three ways on the simulated clock:
    // - fixed sleeps: 500 ms before the AMD P-state register of families
    //   10h, 14h and 15h, 100 ms in the Intel multiplier decoding of class 9,
    //   100 ms before the Intel socket steps (700 ms if all of them ran);
    // - measurement windows: each ends at the first timer reading 35796 ticks
    //   after its start reading, and every reading moves the simulated clock
    //   by one tick, so a window takes 35797 ticks;
    // - a timer that never reaches the end of a window is given up after ten
    //   windows' worth of readings (counted every few readings, so allow one
    //   window more), and once given up the other windows of the detection
    //   end at once. A port without a timer does not move the clock at all.
    // Windows per detection: the APIC timer, the AMD time-stamp counter, the
    // Windows 8 time-stamp counter of LGA775, and the three repeating loops
    // of the Intel socket steps, at most 20 measurements each.
    constexpr double kTicksPerMs = 3579.545;
    constexpr uint64_t kWindowTicks = 35796 + 1;
    constexpr uint64_t kSleepTicks = uint64_t((500 + 100 + 100) * kTicksPerMs) + 3;
    constexpr uint64_t kWindows = 3 + 3 * 20;
    constexpr uint64_t kGivenUpWindowTicks = 11 * kWindowTicks;
    return kSleepTicks + kWindows * kWindowTicks + kGivenUpWindowTicks;
}

SessionRun runCheckedSession(sim::Machine machine, int32_t secondAffinity, RegisterReads registers) {
    SessionRun run;
    Checker check(run);
    sim::Simulator simulator(std::move(machine));
    RefusingRegisters refusing(simulator);
    if (registers == RegisterReads::refused) {
        installSeam(&refusing);
    } else {
        installSeam(&simulator);
    }
    resetModuleState();

    const std::string port = check.ask(QV_FIRMWARE_PROBE, 0, "");
    run.answers[0] = port;
    uint64_t before = simulator.ticks();
    run.answers[1] = check.ask(QV_DETECT, 0, port.c_str());
    run.firstDetectionTicks = simulator.ticks() - before;
    check.checkDetectionTime(1, run.firstDetectionTicks);
    for (int code = 1; code <= QV_TDP; ++code) run.answers[size_t(code + 1)] = check.ask(code, 0, port.c_str());

    for (int code : {QV_MODEL_NAME, QV_MODEL_DESIGNATION, QV_FREQUENCY}) check.ask2(code, 0, port.c_str());
    before = simulator.ticks();
    check.ask2(QV_DETECT, secondAffinity, port.c_str());
    run.secondDetectionTicks = simulator.ticks() - before;
    check.checkDetectionTime(2, run.secondDetectionTicks);
    for (int code = 1; code <= QV_TDP; ++code) check.ask2(code, secondAffinity, port.c_str());

    run.pmTimerReads = simulator.pmTimerReads();
    run.openMappings = simulator.openMappings().size();
    installSeam(nullptr);
    resetModuleState();
    return run;
}

}  // namespace quarnex::fuzz
