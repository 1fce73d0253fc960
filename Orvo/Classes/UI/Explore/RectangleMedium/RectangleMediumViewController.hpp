#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/RectangleMediumCardCell.hpp"
#include "Classes/CustomView/SeasonSectionView.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListHost.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListOpening.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListState.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CardListBookmarks;
class CardListContent;
class CardListEvents;

// A vertical list of content cards of one kind: a programme's episodes, extras or clips
// (programme pages, 5 a page, with the season header) or those found by a keyword (search pages,
// 10 a page, with the result header). Its owner embeds it as a page and configures it before its
// view loads; taps on items go to the owner, bookmarking and sharing happen here.
//
// The list draws its rows and composes three parts, each with one job: its content (the kind's
// items page by page, seasons and keyword search, with the list's state), its bookmarks and its
// analytics events.
class RectangleMediumViewController : public platform::UIViewController,
                                      public CardListHost,
                                      public platform::UITableViewDataSource,
                                      public platform::UITableViewDelegate {
public:
    using TypeCell = CardListKind;
    using TypePage = CardListPage;

    // A list opened on `opening`, which its owner decides once.
    explicit RectangleMediumViewController(CardListOpening opening = {});
    ~RectangleMediumViewController() override;

    const CardListOpening& opening() const { return opening_; }

    // The height last measured for the list's kind (0 before the first measure, and for photos).
    double measuredHeight() const { return measuredHeight_; }
    // The rows measured `height` (with the margin below them): the list keeps it and reports it to
    // its owner. A photo list, which measures nothing, ignores it.
    void heightMeasured(double height);

    // The items shown of each kind, as the kind's presenter has added up its pages (empty before
    // the view loads).
    const std::vector<DataEpisode>& episodeData() const;
    const std::vector<DataExtras>& extrasData() const;
    const std::vector<DataClip>& clipData() const;
    // The list's state: season, keyword, requests, each kind's progress.
    const CardListState& state() const;
    CardListBookmarks& bookmarks() { return *bookmarks_; }

    static constexpr std::int64_t kProgramPageLength = CardListState::kProgramPageLength;
    static constexpr std::int64_t kSearchPageLength = CardListState::kSearchPageLength;
    // The wait before a keyword's search starts and before the height is measured.
    static constexpr double kDelayedStep = 0.2;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // A keyword search on a search page: the lists empty at once, the request goes out 0.2 s later
    // (a newer keyword cancels a waiting one).
    void search(const std::string& keyword);
    platform::UITableView* tableView() const { return tableView_.get(); }

    // Row actions (the buttons carry the item's row as their tag).
    void seasonButtonPressed();
    void showMoreActionWithSender(platform::UIButton* sender);
    void goToWebWithSender(platform::UIButton* sender);
    void addPlaylistActionWithSender(platform::UIButton* sender);
    void shareActionWithSender(platform::UIButton* sender);
    // The season picker's choice (stored under "selectedSeason").
    void didSelectCalendarItem();

    // CardListHost
    CardListContext context() const override;
    CardListContent& content() override { return *content_; }
    const CardListContent& content() const override { return *content_; }
    platform::UIViewController& screen() override { return *this; }
    void reloadTableView() override;
    void refreshContentHeight() override;
    void drawSearchHeader(int state) override;

    // Table data source and delegate.
    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& tableView,
                                                  platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForHeader(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UIView> viewForHeader(platform::UITableView& tableView, int section) override;
    void didSelectRow(platform::UITableView& tableView, platform::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::UIScrollView& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(platform::UIScrollView& scrollView) override;

private:
    using Item = RectangleMediumItem;
    // The item of the button's row, or nothing beyond the list.
    std::optional<Item> itemOf(const platform::UIButton* sender) const;

    void setUpTableView();
    void configureCard(RectangleMediumCardCell& cell, std::size_t row);
    std::shared_ptr<platform::UITableViewCell> extraRow(platform::UITableView& tableView, int row);
    void configureSearchHeader(SeasonSectionView& header, int state);
    std::string seasonTitle() const;
    void loadMoreIfNeeded();
    double measureContentHeight();

    const CardListOpening opening_;
    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<SeasonSectionView> header_;
    std::shared_ptr<CardListContent> content_;
    std::shared_ptr<CardListBookmarks> bookmarks_;
    std::unique_ptr<CardListEvents> events_;
    std::shared_ptr<platform::Timer> heightReport_;
    double measuredHeight_ = 0;
    // Hears the season picker's choice for this list.
    std::shared_ptr<void> seasonListener_;
};

} // namespace orvo
