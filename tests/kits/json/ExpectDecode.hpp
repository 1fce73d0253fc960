#pragma once

#include "kits/json/Result.hpp"

#include <gtest/gtest.h>

#include <string>

// Checks one row of a decoding table: an empty `error` means the text must decode and `check` then
// looks at the value; otherwise decoding must fail with exactly that diagnostic line.
template <class T, class Check>
void expectOutcome(const kits::json::Result<T>& result, const std::string& error, Check check) {
    if (error.empty()) {
        ASSERT_TRUE(result.ok()) << result.error().describe();
        check(result.value());
    } else {
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().describe(), error);
    }
}
