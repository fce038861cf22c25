// Identifies this machine's processor, or the one a machine file or CPUID
// dump describes, through the header-only C++ wrapper of quarnexid.
//
//   quarnexid_identify_cpp [FILE]
//
// Build against an installed Quarnex with CMake (examples/CMakeLists.txt) or
//   c++ -std=c++20 identify.cpp $(pkg-config --cflags --libs quarnexid)
#include <quarnexid.hpp>

#include <cstddef>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

std::string_view orUnknown(std::string_view text) { return text.empty() ? "unknown" : text; }
std::string_view orUnknown(std::optional<std::string_view> text) { return text.value_or("unknown"); }

}  // namespace

int main(int argc, char** argv) {
    try {
        const quarnexid::Identification id = argc > 1 ? quarnexid::Identification::fromFile(argv[1])
                                                      : quarnexid::Identification::system();
        std::cout << "Brand:             " << orUnknown(id.brand()) << "\n"
                  << "Vendor:            " << orUnknown(id.vendor()) << ", family " << id.family() << ", model "
                  << id.model() << ", stepping " << id.stepping() << "\n"
                  << "Microarchitecture: " << orUnknown(id.microarchitecture()) << "\n"
                  << "Code name:         " << orUnknown(id.codeName()) << "\n"
                  << "Process:           " << orUnknown(id.process()) << "\n"
                  << "-march:            " << orUnknown(id.march()) << "\n"
                  << "x86-64 level:      " << id.x86_64Level() << "\n"
                  << "Packages:          " << id.packages() << ", " << id.coresPerPackage() << " cores and "
                  << id.threadsPerPackage() << " threads each\n";
        for (const quarnexid::CoreType& type : id.coreTypes()) {
            std::cout << "Core type:         " << orUnknown(type.name()) << " (" << orUnknown(type.microarchitecture())
                      << "), " << type.cores() << " cores, " << type.threads() << " threads\n";
        }
        for (const quarnexid::Cache& cache : id.caches()) {
            std::cout << "Cache:             L" << cache.level() << " " << orUnknown(cache.kind()) << ", "
                      << cache.sizeKb() << " KB";
            if (cache.instances()) std::cout << " x " << cache.instances();
            if (cache.coreType()) std::cout << " (" << *cache.coreType() << " cores)";
            std::cout << "\n";
        }
        std::size_t own = 0;
        for (const quarnexid::Flag& flag : id.flags()) own += flag.own();
        std::cout << "Flags:             " << id.flags().size() << " (" << own << " of them Quarnex's own names)\n";
    } catch (const quarnexid::Error& error) {
        std::cerr << "identify: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
