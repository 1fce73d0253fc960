#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/MoreView.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {

// A view of every personal-list presenter that writes down each report it gets, in order.
class ListRecorder : public HistoryView, public MyListDetailView, public ContinueWatchView, public MoreView {
public:
    std::vector<std::string> calls;

    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("message:" + message); }
    void showSignInRequired() override { calls.push_back("login"); }

    void showHistory(const HistoryModel&) override { calls.push_back("showHistory"); }
    void showHistoryPage(const HistoryModel&) override { calls.push_back("showHistoryPage"); }
    void historyFailed() override { calls.push_back("failed"); }
    void bookmarkAdded(const HistoryModel&) override { calls.push_back("added"); }
    void bookmarkRemoved(const HistoryModel&) override { calls.push_back("removed"); }
    void historyCleared(const HistoryModel&) override { calls.push_back("cleared"); }
    void historyEmpty() override { calls.push_back("empty"); }

    void showBookmarkDetail(const MyListDetailModel&) override { calls.push_back("showDetail"); }
    void showBookmarkDetailEmpty(const MyListDetailModel&) override { calls.push_back("detailEmpty"); }
    void bookmarkDetailFailed() override { calls.push_back("failed"); }

    void watchItemRemoved(std::int64_t id, const std::string& type, std::size_t index) override {
        calls.push_back("removed:" + std::to_string(id) + "/" + type + "@" + std::to_string(index));
    }
    void showEmptyDataSet() override { calls.push_back("placeholder"); }

    void successLogout() override { calls.push_back("logout"); }
    void successGetListWatch(const ContinueWatchModel&) override { calls.push_back("showWatch"); }
    void failedGetListWatch() override { calls.push_back("watchEnded"); }
    void successPostTokenNews(const std::string& token) override { calls.push_back("news:" + token); }
};

// Compares call lists; an expected "message:*" stands for any message (a transport failure's text
// is the client's own).
inline void expectListCalls(const std::vector<std::string>& actual,
                            const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == "message:*") {
            EXPECT_EQ(actual[i].rfind("message:", 0), 0u) << actual[i];
        } else {
            EXPECT_EQ(actual[i], expected[i]) << "at " << i << ": " << ::testing::PrintToString(actual);
        }
    }
}

} // namespace orvo::testing
