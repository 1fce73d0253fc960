#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Classes/CustomView/RectangleMediumCardCell.hpp"
#include "Classes/CustomView/SeasonSectionView.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumItem.hpp"
#include "Classes/UI/More/MyList/Model/MyListByProgramModel.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "platform/foundation/NotificationCenter.hpp"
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

class CardListAnswers;
class ClipPresenter;
class EpisodePresenter;
class ExtrasPresenter;
class MyListPresenter;

// A vertical list of content cards of one kind: a programme's episodes, extras or clips
// (programme pages, 5 a page, with the season header) or those found by a keyword (search pages,
// 10 a page, with the result header). Its owner embeds it as a page and configures it before its
// view loads; taps on items go to the owner, bookmarking and sharing happen here.
//
// Answers reach the list through a relay that a new keyword or a new season replaces, so that
// answers of the earlier one are dropped. Show-more, the extra row and the season picker do
// nothing while a request runs, and a page number moves on only when its page has arrived.
class RectangleMediumViewController : public platform::UIViewController,
                                      public platform::UITableViewDataSource,
                                      public platform::UITableViewDelegate {
public:
    enum class TypeCell { episode, extras, clip, foto };
    enum class TypePage { search, other };

    RectangleMediumViewController();
    ~RectangleMediumViewController() override;

    // Set by the owner before the view loads.
    platform::WeakRef<RectangleMediumDelegate> delegate;
    bool isScrollEnabled = true;
    std::int64_t programId = 0;
    std::string programTitle;
    bool sectionIsHidden = true;
    double cellHeight = 120;   // not read: rows size themselves
    bool descIsHidden = false; // not read
    platform::UIColor setBackgroundColor = platform::UIColor::rgb255(40, 40, 40);
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::optional<TypeCell> typeCell;
    TypePage typePage = TypePage::other;

    // What the list holds.
    bool isShowAlturaView = false;
    bool showAltura = false;
    // The items shown of each kind, as the kind's presenter has added up its pages (empty before
    // the view loads).
    const std::vector<DataEpisode>& episodeData() const;
    const std::vector<DataExtras>& extrasData() const;
    const std::vector<DataClip>& clipData() const;
    std::vector<ContentMyListByProgram> myListEpisode;
    std::vector<ContentMyListByProgram> myListExtra;
    std::vector<ContentMyListByProgram> myListClip;
    bool isRequesting = false;
    std::optional<std::string> currentKeyword;
    std::int64_t selectedSeason = 1;
    // More: the viewer has asked for more of the kind. Last: the kind is complete (no extra row).
    bool episodeMore = false, episodeLast = false;
    bool extrasMore = false, extrasLast = false;
    bool clipsMore = false, clipsLast = false;
    double episodeContentHeight = 0, extrasContentHeight = 0, clipContentHeight = 0;
    // The height last measured for the list's kind (0 before the first measure, and for photos).
    double measuredHeight() const;

    static constexpr std::int64_t kProgramPageLength = 5;
    static constexpr std::int64_t kSearchPageLength = 10;
    // The wait before a keyword's search starts and before the height is measured.
    static constexpr double kDelayedStep = 0.2;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // A keyword search on a search page: the lists empty at once, the request goes out 0.2 s later
    // (a newer keyword cancels a waiting one).
    void search(const std::string& keyword);
    void reloadTableView();
    platform::UITableView* tableView() const { return tableView_.get(); }

    // Row actions (the buttons carry the item's row as their tag).
    void seasonButtonPressed();
    void showMoreActionWithSender(platform::UIButton* sender);
    void goToWebWithSender(platform::UIButton* sender);
    void addPlaylistActionWithSender(platform::UIButton* sender);
    void shareActionWithSender(platform::UIButton* sender);
    void updateBookmarkButton(std::int64_t itemId, RectangleMediumCardCell& cell);

    // What the content presenters report (through the relay).
    void startLoading();
    void stopLoading();
    void showErrorMessage(const std::string& message);
    void showLoginRequired();
    void showEpisode(const EpisodeModel& model);
    void showExtras(const ExtrasModel& model);
    void showClip(const ClipModel& model);
    void showSearchEpisode(const EpisodeModel& model, std::int64_t page);
    void showSearchExtras(const ExtrasModel& model, std::int64_t page);
    void showSearchClip(const ClipModel& model, std::int64_t page);
    void showFailed();

    // What the my-list presenter reports.
    void showBookmarkByProgram();
    void bookmarkChanged();
    void showBookmarkOrCheck();

    // The season picker's choice (stored under "selectedSeason").
    void didSelectCalendarItem();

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
    // The number of items of the listed kind.
    std::size_t currentCount() const;
    bool currentLast() const;
    // The item at `row` of the listed kind as a card, or nothing beyond the list.
    using Item = RectangleMediumItem;
    std::optional<Item> itemAt(std::size_t row) const;
    std::string imageAddress(const Item& item) const;
    std::string typeWord() const;
    bool isBookmarked(std::int64_t id) const;

    void setUpTableView();
    void configureCard(RectangleMediumCardCell& cell, std::size_t row);
    std::shared_ptr<platform::UITableViewCell> extraRow(platform::UITableView& tableView, int row);
    void configureSearchHeader(SeasonSectionView& header, int state);
    std::string seasonTitle() const;

    void requestNextProgramPage();
    void requestSearchPage(const std::string& keyword);
    void loadMoreIfNeeded();
    void reloadSelectedSeason();
    void renewAnswers();
    // The image path of the page of the listed kind that arrived last.
    std::optional<std::string> imagePath() const;
    template <class Model> void programPageShown(const Model& model, bool& last, int kindCode);
    template <class Model> void searchPageShown(const Model& model, bool& last);
    void refreshContentHeight();
    double measureContentHeight();
    void setCurrentMore();

    void logShowMore();
    void logItemTapped(const Item& item);
    void logBookmark(const Item& item, std::int64_t id, const std::string& status);
    void logShare(const Item& item);
    void logSeasonChosen();

    std::shared_ptr<platform::UITableView> tableView_;
    std::shared_ptr<SeasonSectionView> header_;
    std::shared_ptr<CardListAnswers> answers_;
    std::shared_ptr<CardListAnswers> bookmarkAnswers_;
    std::unique_ptr<EpisodePresenter> episodePresenter_;
    std::unique_ptr<ExtrasPresenter> extrasPresenter_;
    std::unique_ptr<ClipPresenter> clipPresenter_;
    std::unique_ptr<MyListPresenter> mylistPresenter_;
    platform::ObserverToken bookmarkObserver_;
    std::shared_ptr<platform::Timer> searchStart_;
    std::shared_ptr<platform::Timer> heightReport_;
    // Hears the season picker's choice for this list.
    std::shared_ptr<void> seasonListener_;
};

} // namespace orvo
