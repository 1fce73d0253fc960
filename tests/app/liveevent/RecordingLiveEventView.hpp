/*
 * Turns the screen calls of a live-event presenter into short text lines, appended to one list in
 * the order they arrive. A test can then compare the whole list with the lines it expects, so
 * wording, spacing and order all count. The calls startLoading and finishLoading leave no line,
 * while list loading does.
 */
#pragma once

#include "Classes/UI/LiveEvent/LiveEventNew/LiveEventView.hpp"

#include <string>
#include <vector>

namespace orvo::testing {

// A live-event screen that writes down what the presenter tells it to draw.
struct RecordingLiveEventView : LiveEventView {
    std::vector<std::string> calls;

    // A refused error leaves the switch and is named after it, as is any value outside the listed
    // cases. With no default label, compilers can warn when an added enumerator is not handled
    // here.
    static std::string nameOf(LiveEventPlaybackError error) {
        switch (error) {
        case LiveEventPlaybackError::video:
            return "video";
        case LiveEventPlaybackError::notAvailable:
            return "not available";
        case LiveEventPlaybackError::noConnection:
            return "no connection";
        case LiveEventPlaybackError::refused:
            break;
        }
        return "refused";
    }

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }
    void setListLoading(bool on) override { calls.push_back(on ? "loading on" : "loading off"); }
    // The check on the selection is for presence, not value: titles A and B with index 0 give
    // "tabs A B @0", and no selection ends the line in "@none".
    void drawTabs(const std::vector<LiveEventTab>& tabs, std::optional<std::size_t> selected) override {
        std::string shown = "tabs";
        for (const auto& tab : tabs) {
            shown += " " + tab.title;
        }
        calls.push_back(shown + (selected ? " @" + std::to_string(*selected) : std::string(" @none")));
    }
    // A failed grid is recorded without its type or row count, so a test cannot tell two failed
    // grids apart.
    void drawGrid(const LiveEventGrid& grid) override {
        calls.push_back(grid.failed ? std::string("grid failed")
                                    : "grid " + rawValue(grid.type) + " " + std::to_string(grid.rows.size()));
    }
    // The details must carry data, which is read unconditionally; only a missing url is replaced,
    // by a dash.
    void playEvent(const LiveEventDetailsEntity& details, LiveEventType type) override {
        calls.push_back("play " + details.data->url.value_or("-") + " as " + rawValue(type));
    }
    void drawPlaybackError(LiveEventPlaybackError error, const std::string& message) override {
        calls.push_back("error " + nameOf(error) + (message.empty() ? std::string() : " " + message));
    }
    void drawNextPrevious(bool next, bool previous) override {
        calls.push_back(std::string("next ") + (next ? "on" : "off") + " previous " +
                        (previous ? "on" : "off"));
    }
    void eventChanged() override { calls.push_back("event changed"); }
    void drawChatBar(const std::string& channel) override {
        calls.push_back("chat bar " + (channel.empty() ? std::string("hidden") : channel));
    }
    // Missing data and a missing sponsor name give the same line, "sticky " with its trailing
    // space.
    void applyStickyMessage(const StickyModel& sticky) override {
        calls.push_back("sticky " + (sticky.data ? sticky.data->sponsorName.value_or("") : std::string()));
    }
    void showLiveChat() override { calls.push_back("chat"); }
    void showLiveChatTerms() override { calls.push_back("terms"); }
    void hideLiveChat() override { calls.push_back("hide chat"); }
    void stopLiveChatLoading() override { calls.push_back("stop spinner"); }
    void chatSent() override { calls.push_back("sent"); }
};

} // namespace orvo::testing
