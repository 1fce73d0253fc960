/*
 * Turns the four view interfaces of the presenters into calls on the two parts of a card list.
 * Each forwarding override goes through one of two helpers, which look up the weakly held part and
 * skip the call once it is gone. Search pages are cut down to an item count and bookmark answers
 * to a bare signal, because the parts read the data itself from the presenters or from storage.
 */
#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListBookmarks.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListContent.hpp"
#include "Classes/UI/More/MyList/MyListView.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipView.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodeView.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasView.hpp"

namespace orvo {

// The view a card list's presenters report to: it hands the course of every request and the
// content pages to the list's content part, the bookmark answers and every failure to its
// bookmark part, while they live. The content part replaces its relay for a new keyword or
// season; the presenters' answers to the replaced one (held weakly) are then dropped.
class CardListAnswers : public EpisodeView, public ExtrasView, public ClipView, public MyListView {
public:
    CardListAnswers(CardListContent* content, CardListBookmarks* bookmarks)
        : content_(content), bookmarks_(bookmarks) {}

    void startLoading() override {
        content([](auto& c) { c.startLoading(); });
    }
    void finishLoading() override {
        content([](auto& c) { c.stopLoading(); });
    }
    // Failures of content requests go to the bookmark part too; the content part gets no message,
    // only the end of loading.
    void showFailure(const std::string& message) override {
        bookmarks([&](auto& b) { b.showErrorMessage(message); });
    }
    void showSignInRequired() override {
        content([](auto& c) { c.showLoginRequired(); });
    }

    void showEpisode(const EpisodeModel& model) override {
        content([&](auto& c) { c.showEpisode(model); });
    }
    // Link answers change nothing in a card list, here and for the other two kinds.
    void showEpisodeLink(const GetLinkModel&) override {}
    // An empty answer closes the paging of the kind on show, as showFailed marks its end.
    void showEpisodeEmpty() override {
        content([](auto& c) { c.showFailed(); });
    }
    void showSearchEpisode(const EpisodeModel& model, std::int64_t) override { searchPage(model); }
    void showExtras(const ExtrasModel& model) override {
        content([&](auto& c) { c.showExtras(model); });
    }
    void showExtrasLink(const GetLinkModel&) override {}
    void showExtrasEmpty() override {
        content([](auto& c) { c.showFailed(); });
    }
    void showSearchExtras(const ExtrasModel& model, std::int64_t) override { searchPage(model); }
    void showClip(const ClipModel& model) override {
        content([&](auto& c) { c.showClip(model); });
    }
    void showClipLink(const GetLinkModel&) override {}
    void showClipEmpty() override {
        content([](auto& c) { c.showFailed(); });
    }
    void showSearchClip(const ClipModel& model, std::int64_t) override { searchPage(model); }

    void showBookmark(const MyListModel&) override {
        bookmarks([](auto& b) { b.showBookmarkOrCheck(); });
    }
    void showBookmarkCheck(const CheckMyListModel&) override {
        bookmarks([](auto& b) { b.showBookmarkOrCheck(); });
    }
    void showBookmarkByProgram(const MyListByProgramModel&) override {
        bookmarks([](auto& b) { b.showBookmarkByProgram(); });
    }
    void bookmarkChanged(bool, const MyListModel&) override {
        bookmarks([](auto& b) { b.bookmarkChanged(); });
    }

private:
    // A page without a list counts as 0 items, which the content part takes for a short and
    // therefore last page.
    template <class Model> void searchPage(const Model& model) {
        const auto count = model.data ? model.data->size() : 0;
        content([&](auto& c) { c.showSearchPage(count); });
    }
    // The callable runs before this returns and is not kept, so callers may capture their
    // arguments by reference.
    template <class F> void content(F f) {
        if (auto* part = content_.get()) {
            f(*part);
        }
    }
    template <class F> void bookmarks(F f) {
        if (auto* part = bookmarks_.get()) {
            f(*part);
        }
    }

    // Weak because each part owns a relay that points back at it; strong references would keep
    // both alive in a cycle.
    platform::WeakRef<CardListContent> content_;
    platform::WeakRef<CardListBookmarks> bookmarks_;
};

} // namespace orvo
