#pragma once

#include "Classes/UI/More/ContinueWatch/ContinueWatchView.hpp"
#include "Classes/UI/More/History/HistoryView.hpp"
#include "Classes/UI/More/MoreView.hpp"
#include "Classes/UI/More/MyListDetail/MyListDetailView.hpp"

#include "app/bookmark/BookmarkRecorder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {

// A view of every personal-list presenter that writes down each report it gets, in order; compare
// with expectCalls. The pages' drawRows is "rows", their placeholder "placeholder".
class ListRecorder : public HistoryView, public MyListDetailView, public ContinueWatchView, public MoreView {
public:
    std::vector<std::string> calls;

    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("stop"); }
    void showFailure(const std::string& message) override { calls.push_back("message:" + message); }
    void showSignInRequired() override { calls.push_back("login"); }

    void drawRows() override { calls.push_back("rows"); }

    void showEmptyDataSet() override { calls.push_back("placeholder"); }

    void successLogout() override { calls.push_back("logout"); }
    void drawMenu() override { calls.push_back("menu"); }
    void successPostTokenNews(const std::string& token) override { calls.push_back("news:" + token); }
};

} // namespace orvo::testing
