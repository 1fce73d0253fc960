#pragma once

#include "Classes/UI/More/History/Model/HistoryModel.hpp"
#include "ScreenKit/Base/BaseView.hpp"

namespace orvo {

// What the history presenter reports besides the loading steps and failures of BaseView. A
// conformer implements only what it needs; historyFailed is the one every conformer answers.
class HistoryView : public virtual BaseView {
public:
    // The whole history answered status code 0.
    virtual void showHistory(const HistoryModel& model) { (void)model; }
    // A page (plain, sorted or latest) answered status code 0.
    virtual void showHistoryPage(const HistoryModel& model) { (void)model; }
    // An unexpected status code (before its message) or an undecodable answer (after "Internal Error").
    virtual void historyFailed() = 0;
    virtual void bookmarkAdded(const HistoryModel& model) { (void)model; }
    virtual void bookmarkRemoved(const HistoryModel& model) { (void)model; }
    virtual void historyCleared(const HistoryModel& model) { (void)model; }
    // A history load answered status code 1: nothing (more) to show.
    virtual void historyEmpty() {}
};

} // namespace orvo
