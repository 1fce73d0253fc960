#pragma once

#include "Classes/UI/Explore/RectangleMedium/CardListState.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/Object.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CardListAnswers;
class CardListBookmarks;
class CardListHost;
class ClipPresenter;
class EpisodePresenter;
class ExtrasPresenter;

// The content part of a card list: its kind's items page by page (a programme's five at a time by
// season with show-more, or a keyword's ten at a time while scrolling), the season choice and the
// keyword search. Its content presenters report through a relay that a new keyword or season
// replaces, so that answers of the earlier one are dropped. It holds its list weakly.
class CardListContent : public virtual platform::Object {
public:
    explicit CardListContent(CardListHost* list);
    ~CardListContent() override;

    const CardListState& state() const { return state_; }

    // The list's view has loaded: the presenters report to `bookmarks` (their failures) and to this
    // part; a programme page asks for its first page, a search page is complete until it searches.
    void start(CardListBookmarks& bookmarks);

    // The items shown of each kind, as the kind's presenter has added up its pages (empty before
    // the view loads).
    const std::vector<DataEpisode>& episodeData() const;
    const std::vector<DataExtras>& extrasData() const;
    const std::vector<DataClip>& clipData() const;
    // The listed kind's number of items, whether it is complete, and its item at `row`.
    std::size_t currentCount() const;
    bool currentLast() const;
    std::optional<RectangleMediumItem> itemAt(std::size_t row) const;
    // The item's landscape picture: the last page's image path, "400", its file name.
    std::string imageAddress(const RectangleMediumItem& item) const;

    // The show-more row of a programme page (its row is the item count): the next page, unless a
    // request runs.
    void showMore(std::size_t row);
    // The extra row itself was picked.
    void extraRowPicked();
    // The season picker's choice (stored under "selectedSeason"): its first page; true when the
    // season changed.
    bool seasonChosen();
    // A keyword search on a search page: the lists empty at once, the request goes out 0.2 s later
    // (a newer keyword cancels a waiting one).
    void search(const std::string& keyword);
    // The list is scrolled within 10 points of its end: a search page's next page.
    void nearEnd();

    // What the content presenters report (through the relay).
    void startLoading();
    void stopLoading();
    void showLoginRequired();
    void showEpisode(const EpisodeModel& model);
    void showExtras(const ExtrasModel& model);
    void showClip(const ClipModel& model);
    void showSearchPage(std::size_t count);
    void showFailed();

private:
    std::optional<std::string> imagePath() const;
    template <class Model>
    void programPageShown(const Model& model, CardKindProgress& progress, int kindCode);
    void requestNextProgramPage();
    void requestSearchPage(const std::string& keyword);
    void renewAnswers();
    void setCurrentMore();
    CardListContext context() const;

    platform::WeakRef<CardListHost> list_;
    CardListBookmarks* bookmarks_ = nullptr;
    CardListState state_;
    std::shared_ptr<CardListAnswers> answers_;
    std::unique_ptr<EpisodePresenter> episodePresenter_;
    std::unique_ptr<ExtrasPresenter> extrasPresenter_;
    std::unique_ptr<ClipPresenter> clipPresenter_;
    std::shared_ptr<platform::Timer> searchStart_;
};

} // namespace orvo
