// quarnex_fuzz_tool: the seed corpora of the fuzz targets, and a fuzz input
// of the host-session target written out as a machine file.
//
//   quarnex_fuzz_tool reader-seeds DIR FILE...   each file, and its machine in all four spellings
//   quarnex_fuzz_tool session-seeds DIR FILE...  each machine as a session input (and with a component)
//   quarnex_fuzz_tool machine INPUT              the machine of a session input, native, on stdout
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzzed_machine.h"
#include "fuzz/machine_spellings.h"
#include "sim/machine_reader.h"

using namespace quarnex;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return bool(file);
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int readerSeeds(const std::string& dir, const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        const std::string name = baseName(path);
        const std::string bytes = readBytes(path);
        if (!writeBytes(dir + "/" + name, bytes)) return 1;
        sim::Machine machine;
        std::string error;
        if (!sim::readMachineText(path, bytes, machine, error)) continue;
        writeBytes(dir + "/" + name + ".native", fuzz::writeFullNativeMachine(machine, name));
        writeBytes(dir + "/" + name + ".aida", fuzz::writeSystemToolDump(machine));
        writeBytes(dir + "/" + name + ".libcpuid", fuzz::writeLibcpuidDump(machine));
        writeBytes(dir + "/" + name + ".cpuid-r", fuzz::writeCpuidRDump(machine));
    }
    return 0;
}

std::string asString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

int sessionSeeds(const std::string& dir, const std::vector<std::string>& files) {
    for (const std::string& path : files) {
        fuzz::FuzzedHost host;
        std::string error;
        if (!sim::readMachineFile(path, host.machine, error)) {
            std::cerr << error << '\n';
            return 1;
        }
        const std::string name = baseName(path);
        if (!writeBytes(dir + "/" + name + ".bin", asString(fuzz::encodeHost(host)))) return 1;
        // The public dumps describe CPUID alone: the same processor once more
        // with a component, ACPI tables and the registers the clock steps read
        // failing, so that the clock steps run too.
        if (host.machine.tolmAbsent || !host.machine.acpiPm1aPort) {
            host.machine.tolmAbsent = false;
            if (!host.machine.acpiPm1aPort) host.machine.acpiPm1aPort = 0x400;
            writeBytes(dir + "/" + name + ".component.bin", asString(fuzz::encodeHost(host)));
        }
    }
    return 0;
}

int machineOfInput(const std::string& path) {
    const std::string bytes = readBytes(path);
    const fuzz::FuzzedHost host = fuzz::decodeHost(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::cout << fuzz::writeFullNativeMachine(
        host.machine, "from the fuzz input " + baseName(path) +
                          "\nsecond detection with affinity argument " + std::to_string(host.secondAffinity));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "reader-seeds")
        return readerSeeds(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() >= 2 && args[0] == "session-seeds")
        return sessionSeeds(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 2 && args[0] == "machine") return machineOfInput(args[1]);
    std::cerr << "usage: quarnex_fuzz_tool reader-seeds DIR FILE... | session-seeds DIR FILE... | machine INPUT\n";
    return 2;
}
