/*
 * Tells which cards are bookmarked and changes that on request. A programme page looks in three
 * lists filled from the stored answer for that programme, while other pages look in the stored id
 * arrays. A toggle only sends a request: the answer comes back through the relay, the bookmarks
 * are asked for again, and the list is redrawn when they arrive. The start method has to run
 * first, since it makes the presenter and the observer.
 */
#include "Classes/UI/Explore/RectangleMedium/CardListBookmarks.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/RectangleMediumCardCell.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListAnswers.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListHost.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Core/Storage/BookmarkManager.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include <algorithm>

namespace orvo {

namespace {

// An entry without an id matches nothing.
bool holds(const std::vector<ContentMyListByProgram>& list, std::int64_t id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const auto& entry) { return entry.id && *entry.id == id; });
}

} // namespace

CardListBookmarks::CardListBookmarks(CardListHost* list) : list_(list) {}

CardListBookmarks::~CardListBookmarks() = default;

void CardListBookmarks::start(CardListContent& content) {
    // The closure gets a weak copy, so the observer neither keeps the list alive nor calls one
    // that is gone.
    platform::WeakRef<CardListHost> list = list_;
    bookmarkObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        BookmarkManager::kRequestAllBookmarkSuccessNotification, [list](const platform::Notification&) {
            if (auto* shown = list.get()) {
                shown->reloadTableView();
            }
        });
    // This relay is separate from the one the content part replaces for a new keyword or season,
    // so bookmark answers still arrive after such a change. It is kept in a member because the
    // presenter does not own it.
    answers_ = std::make_shared<CardListAnswers>(&content, this);
    mylistPresenter_ = ModuleBuilder::createMyListPresenter(answers_.get());
}

void CardListBookmarks::askFirst() {
    auto* list = list_.get();
    if (!list || !list->context().listsContent()) {
        return;
    }
    const auto context = list->context();
    if (context.page == CardListPage::search) {
        // The outcome comes as the notification observed since start, not through the relay.
        BookmarkManager::shared().requestAllBookmark();
    } else if (mylistPresenter_) {
        mylistPresenter_->getBookmarkPageById(context.programId);
    }
}

bool CardListBookmarks::isBookmarked(std::int64_t id) const {
    auto* list = list_.get();
    if (!list) {
        return false;
    }
    const auto context = list->context();
    // A list without a kind is treated as a photo list, whose items are never bookmarked.
    const auto kind = context.kind.value_or(CardListKind::foto);
    if (context.page == CardListPage::other) {
        switch (kind) {
        case CardListKind::episode:
            return holds(myListEpisode_, id);
        case CardListKind::extras:
            return holds(myListExtra_, id);
        case CardListKind::clip:
            return holds(myListClip_, id);
        case CardListKind::foto:
            return false;
        }
        return false;
    }
    // Read from storage at each call, so redrawing the list is enough to show changed bookmarks. A
    // missing array means not bookmarked.
    std::optional<std::vector<std::int64_t>> stored;
    switch (kind) {
    case CardListKind::episode:
        stored = Defaults::get(DefaultsKeys::bookmarkEpisodeArray);
        break;
    case CardListKind::extras:
        stored = Defaults::get(DefaultsKeys::bookmarkExtraArray);
        break;
    case CardListKind::clip:
        stored = Defaults::get(DefaultsKeys::bookmarkClipArray);
        break;
    case CardListKind::foto:
        return false;
    }
    return stored && std::find(stored->begin(), stored->end(), id) != stored->end();
}

void CardListBookmarks::drawButton(std::int64_t itemId, RectangleMediumCardCell& cell) const {
    auto* list = list_.get();
    if (list && list->context().listsContent()) {
        if (isBookmarked(itemId)) {
            cell.showBookmarked();
        } else {
            cell.showNotBookmarked();
        }
    }
    // Layout is asked for even when the button was left as it is.
    cell.setNeedsLayout();
}

std::string CardListBookmarks::toggle(const RectangleMediumItem& item) {
    auto* list = list_.get();
    const std::string word = list ? list->context().typeWord() : std::string();
    const std::int64_t id = item.id.value_or(0);
    // Taken before the request, as it decides both the direction and the word returned. That word
    // names what was asked for, not whether it succeeded.
    const bool bookmarked = isBookmarked(id);
    if (mylistPresenter_) {
        if (bookmarked) {
            mylistPresenter_->removeBookmarkPage(id, word);
        } else {
            mylistPresenter_->addBookmarkPage(id, word);
        }
    }
    return bookmarked ? "unbookmark" : "bookmark";
}

void CardListBookmarks::showBookmarkByProgram() {
    // The answer's model does not reach this part, so the stored copy must be written before this
    // call. Missing data empties the lists instead of leaving old entries.
    const auto stored = Defaults::get(DefaultsKeys::myListByProgram);
    const DataMyListByProgram data = stored && stored->data ? *stored->data : DataMyListByProgram{};
    myListEpisode_ = data.episode.value_or(std::vector<ContentMyListByProgram>{});
    myListExtra_ = data.extra.value_or(std::vector<ContentMyListByProgram>{});
    myListClip_ = data.clip.value_or(std::vector<ContentMyListByProgram>{});
    if (auto* list = list_.get()) {
        list->reloadTableView();
    }
}

void CardListBookmarks::bookmarkChanged() {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    // The lists are not edited here; a fresh request brings them in line with the service, and its
    // answer triggers the redraw.
    const auto context = list->context();
    if (context.page == CardListPage::other) {
        if (mylistPresenter_) {
            mylistPresenter_->getBookmarkPageById(context.programId);
        }
    } else {
        BookmarkManager::shared().requestAllBookmark();
    }
}

void CardListBookmarks::showBookmarkOrCheck() {
    Defaults::set(DefaultsKeys::isBookmarked, std::string("add"));
}

void CardListBookmarks::showErrorMessage(const std::string& message) {
    // The text must match exactly. Failures of content requests come here as well, and with any
    // other message the lists keep their entries.
    if (message != "Bookmark list not found") {
        return;
    }
    myListEpisode_.clear();
    myListExtra_.clear();
    myListClip_.clear();
    if (auto* list = list_.get()) {
        list->reloadTableView();
    }
}

} // namespace orvo
