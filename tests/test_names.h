// Test helper: readable names for parameterised tests, so a failure names
// the fixture ("GenuineIntel00206A7_SandyBridge_CPUID") rather than the
// bytes of its parameter.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace quarnex::testing {

// A valid test name from a label or a fixture file name: the extension is
// dropped, every byte gtest does not allow becomes '_' ("libcpuid/a-b.test"
// gives "libcpuid_a_b").
inline std::string testNameOf(std::string_view label) {
    const size_t slash = label.find_last_of('/');
    const size_t dot = label.find_last_of('.');
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) label = label.substr(0, dot);
    std::string name;
    for (char c : label) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += allowed ? c : '_';
    }
    return name.empty() ? "_" : name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P over rows that carry the
// fixture file they read in a `file` field.
struct FixtureFileName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return testNameOf(info.param.file);
    }
};

// What a failure prints for such a row ("GetParam() = <file>"); a test
// file forwards its row type's PrintTo here.
template <class Row>
void printFixtureFile(const Row& row, std::ostream* os) {
    *os << row.file;
}

}  // namespace quarnex::testing
