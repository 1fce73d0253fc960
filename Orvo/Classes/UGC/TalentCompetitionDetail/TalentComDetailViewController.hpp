#pragma once

#include "App/Upload/PopupUpload.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPageSource.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailProtocols.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailState.hpp"
#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class TalentComDetailPresenter;

// A competition's detail page: header (banner, title, dates, join), three tabs (detail with the
// description and folding terms, the video grid with pinned videos first, the leaderboard), paging
// on over-scroll and the join and upload road.
class TalentComDetailViewController : public BaseViewController,
                                      public TalentComDetailViewProtocol,
                                      public PopupUploadProtocol,
                                      public UploadGaleryProtocol,
                                      public UploadPreviewProtocol,
                                      public DarkAlertDelegate,
                                      public platform::UICollectionViewDataSource,
                                      public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr double kLeaderRowHeight = 62;

    TalentComDetailViewController();

    std::shared_ptr<TalentComDetailPresenter> presenter;
    // Where the page was opened from: picks the first tab.
    std::optional<TalentComDetailPageSource> sourcePage;
    // The competition's kind, as the list hands it over; "COMING SOON" hides the join button.
    std::optional<std::string> comType;

    std::shared_ptr<platform::UIScrollView> scrollView;
    std::shared_ptr<platform::UIActivityIndicatorView> activityView;
    std::shared_ptr<platform::UIImageView> imageView;
    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> timeLabel;
    std::shared_ptr<platform::UIButton> joinButton;
    std::vector<std::shared_ptr<platform::UIButton>> tabButtons;
    std::shared_ptr<platform::UILabel> descriptionTextView;
    // The terms' head: a grey band with its label and the arrow that turns as the terms fold.
    std::shared_ptr<platform::UIView> tcHeadView;
    std::shared_ptr<platform::UILabel> tcHeadLabel;
    std::shared_ptr<platform::UIImageView> tcHeadImageView;
    std::shared_ptr<platform::UIButton> tcButton;
    std::shared_ptr<platform::UILabel> tcTextView;
    // The videos (two columns) and the leaderboard (one row each): both as tall as their content,
    // inside the page, which scrolls as one.
    std::shared_ptr<platform::UICollectionView> videoColView;
    std::shared_ptr<platform::UICollectionView> leaderColView;
    // Fades the banner's foot into the page.
    std::shared_ptr<platform::UIView> gradView;
    std::shared_ptr<PopupUpload> popupUpload;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refreshData() override;

    void tabTapped(int tag);
    void toggleTerms();
    // Whether the terms are unfolded.
    bool termsOpen() const;
    // The user let go `pull` points past the end of the page.
    void didPullPastEnd(double pull);
    void joinTapped();
    // The grid's texts: the error cell's two lines, "No Videos", or the videos' titles.
    std::vector<std::string> gridTexts() const;

    void drawLoading(const TalentComDetailState& state) override;
    void drawDetail(const TalentComDetailEntityModel& detail) override;
    void drawVideos(const TalentComDetailState& state) override;
    void drawLeaderboard(const TalentComDetailState& state) override;
    void drawTab(const TalentComDetailState& state) override;
    void drawJoinStep(const CompetitionJoin::Step& step) override;

    void didTapUploading() override;
    void didPickNoVideo() override;
    void didSelectGaleryVideo(const platform::URL& fileURL, platform::CMTime duration) override;
    void didConfirmUpload(const platform::URL& fileURL, const std::string& title) override;
    void didTapAction() override;

    int numberOfItems(platform::UICollectionView& collectionView, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& collectionView,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& collectionView,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& collectionView,
                                                          int section) override;
    void didSelectItem(platform::UICollectionView& collectionView, platform::IndexPath indexPath) override;
    // The page's offset is watched: pulled 32 points past its end, the next page is asked for.
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

private:
    void setupNavigation();
    void buildPage();
    void buildHeader(double width);
    void buildTabs(double width);
    void buildTerms();
    void reloadGrid();
    void layoutPage();
    void openVideo(std::size_t index);
    const TalentComDetailState& state() const;
    bool termsOpen_ = true;
    bool isFirst_ = true;
};

} // namespace orvo
