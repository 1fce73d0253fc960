#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/More/MyList/MyListView.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipView.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodeView.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasView.hpp"

namespace orvo {

// The view a card list's presenters report to: it hands every report to the list while the list
// lives. The list replaces its content relay for a new keyword or season; the presenters' answers
// to the replaced one (held weakly) are then dropped.
class CardListAnswers : public EpisodeView, public ExtrasView, public ClipView, public MyListView {
public:
    explicit CardListAnswers(RectangleMediumViewController* list) : list_(list) {}

    void startLoading() override {
        each([](auto& l) { l.startLoading(); });
    }
    void finishLoading() override {
        each([](auto& l) { l.stopLoading(); });
    }
    void showFailure(const std::string& message) override {
        each([&](auto& l) { l.showErrorMessage(message); });
    }
    void showSignInRequired() override {
        each([](auto& l) { l.showLoginRequired(); });
    }

    void showEpisode(const EpisodeModel& model) override {
        each([&](auto& l) { l.showEpisode(model); });
    }
    void showEpisodeLink(const GetLinkModel&) override {}
    void showEpisodeEmpty() override {
        each([](auto& l) { l.showFailed(); });
    }
    void showSearchEpisode(const EpisodeModel& model, std::int64_t page) override {
        each([&](auto& l) { l.showSearchEpisode(model, page); });
    }
    void showExtras(const ExtrasModel& model) override {
        each([&](auto& l) { l.showExtras(model); });
    }
    void showExtrasLink(const GetLinkModel&) override {}
    void showExtrasEmpty() override {
        each([](auto& l) { l.showFailed(); });
    }
    void showSearchExtras(const ExtrasModel& model, std::int64_t page) override {
        each([&](auto& l) { l.showSearchExtras(model, page); });
    }
    void showClip(const ClipModel& model) override {
        each([&](auto& l) { l.showClip(model); });
    }
    void showClipLink(const GetLinkModel&) override {}
    void showClipEmpty() override {
        each([](auto& l) { l.showFailed(); });
    }
    void showSearchClip(const ClipModel& model, std::int64_t page) override {
        each([&](auto& l) { l.showSearchClip(model, page); });
    }

    void showBookmark(const MyListModel&) override {
        each([](auto& l) { l.showBookmarkOrCheck(); });
    }
    void showBookmarkCheck(const CheckMyListModel&) override {
        each([](auto& l) { l.showBookmarkOrCheck(); });
    }
    void showBookmarkByProgram(const MyListByProgramModel&) override {
        each([](auto& l) { l.showBookmarkByProgram(); });
    }
    void bookmarkChanged(bool, const MyListModel&) override {
        each([](auto& l) { l.bookmarkChanged(); });
    }

private:
    template <class F> void each(F f) {
        if (auto* list = list_.get()) {
            f(*list);
        }
    }

    platform::WeakRef<RectangleMediumViewController> list_;
};

} // namespace orvo
