#pragma once

#include "ScreenKit/Base/LoadState.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvo::testing {

// Whether a presenter kept a request's answer: the accepted value when `failure` is null, else the
// failure with exactly that text.
template <class Value>
::testing::AssertionResult keptAnswer(const std::optional<LoadState<Value>>& kept, const char* failure) {
    if (!kept) {
        return ::testing::AssertionFailure() << "nothing was kept";
    }
    if (kept->isLoading()) {
        return ::testing::AssertionFailure() << "still on its way";
    }
    const std::string* keptFailure = kept->failure();
    if (failure == nullptr) {
        return keptFailure ? ::testing::AssertionFailure() << "failed with \"" << *keptFailure << "\""
                           : ::testing::AssertionSuccess();
    }
    if (keptFailure == nullptr) {
        return ::testing::AssertionFailure() << "accepted instead of failing with \"" << failure << "\"";
    }
    if (*keptFailure != failure) {
        return ::testing::AssertionFailure()
               << "failed with \"" << *keptFailure << "\", not \"" << failure << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace orvo::testing
