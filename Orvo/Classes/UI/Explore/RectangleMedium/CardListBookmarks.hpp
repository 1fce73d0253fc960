#pragma once

#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CardListAnswers;
class CardListContent;
class CardListHost;
class MyListPresenter;
class RectangleMediumCardCell;

// The bookmark part of a card list: which of its items are in the user's list (a programme page
// asks the service for the programme's, a search page reads the stored ids) and the bookmark
// button of each card. It holds its list weakly.
class CardListBookmarks : public virtual platform::Object {
public:
    explicit CardListBookmarks(CardListHost* list);
    ~CardListBookmarks() override;

    // A programme page's bookmarked items by kind, as the service last answered.
    const std::vector<ContentMyListByProgram>& myListEpisode() const { return myListEpisode_; }
    const std::vector<ContentMyListByProgram>& myListExtra() const { return myListExtra_; }
    const std::vector<ContentMyListByProgram>& myListClip() const { return myListClip_; }

    // The list's view has loaded: the my-list presenter reports to `content` (the course of its
    // requests) and to this part; the stored bookmarks' change redraws the list.
    void start(CardListContent& content);
    // The first ask: the programme's bookmarks, or on a search page every stored one.
    void askFirst();
    bool isBookmarked(std::int64_t id) const;
    // The card's bookmark button as the item's state stands.
    void drawButton(std::int64_t itemId, RectangleMediumCardCell& cell) const;
    // The bookmark button of `item`: adds it, or removes it when it is in the list; the status the
    // events name ("bookmark" or "unbookmark").
    std::string toggle(const RectangleMediumItem& item);

    // What the my-list presenter reports (through the relay).
    void showBookmarkByProgram();
    void bookmarkChanged();
    void showBookmarkOrCheck();
    // A failure of any request of the list: "Bookmark list not found" empties the programme's lists.
    void showErrorMessage(const std::string& message);

private:
    platform::WeakRef<CardListHost> list_;
    std::shared_ptr<CardListAnswers> answers_;
    std::unique_ptr<MyListPresenter> mylistPresenter_;
    platform::ObserverToken bookmarkObserver_;
    std::vector<ContentMyListByProgram> myListEpisode_;
    std::vector<ContentMyListByProgram> myListExtra_;
    std::vector<ContentMyListByProgram> myListClip_;
};

} // namespace orvo
