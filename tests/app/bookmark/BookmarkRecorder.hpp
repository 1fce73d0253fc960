/*
 * Provides a view that turns the reports it receives into short strings, and a helper that
 * compares such a list with the expected one. Tests hand the recorder to a presenter, let the work
 * finish and then pass its calls to expectCalls.
 */
#pragma once

#include "Classes/UI/More/MyList/MyListView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {

// A MyListView that writes down every report it gets, in order.
class BookmarkRecorder : public MyListView {
public:
    std::vector<std::string> calls;

    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("message:" + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void showBookmark(const MyListModel&) override { calls.push_back("showBookmark"); }
    void showBookmarkByProgram(const MyListByProgramModel&) override {
        calls.push_back("showBookmarkByProgram");
    }
    // The model is dropped; the flag alone picks the text, so true gives "changed:removed".
    void bookmarkChanged(bool isRemoved, const MyListModel&) override {
        calls.push_back(isRemoved ? "changed:removed" : "changed:added");
    }
    void showBookmarkCheck(const CheckMyListModel&) override { calls.push_back("showBookmarkCheck"); }
    void bookmarkFailed() override { calls.push_back("failed"); }
};

// Compares call lists; an expected "message:*" stands for any message (a transport failure's text
// is the client's own).
inline void expectCalls(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    // A length mismatch ends the helper here, which keeps actual[i] below within bounds.
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == "message:*") {
            // Searching back from position 0 can match only at the start, so this is a prefix
            // test; "message:" with no text after it passes too.
            EXPECT_EQ(actual[i].rfind("message:", 0), 0u) << actual[i];
        } else {
            EXPECT_EQ(actual[i], expected[i]) << "at " << i << ": " << ::testing::PrintToString(actual);
        }
    }
}

} // namespace orvo::testing
