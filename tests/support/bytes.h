#pragma once

#include <gtest/gtest.h>

#include <string>

namespace sorvanta::testing {

// Compares two byte strings and, when they differ, says where (without
// printing kilobytes of binary data).
inline ::testing::AssertionResult sameBytes(const std::string& actual,
                                            const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    auto byteAt = [](const std::string& s, size_t at) {
        return at < s.size() ? std::to_string(static_cast<unsigned char>(s[at]))
                             : std::string("end");
    };
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at "
           << i << " (" << byteAt(actual, i) << " vs " << byteAt(expected, i) << ")";
}

}  // namespace sorvanta::testing
