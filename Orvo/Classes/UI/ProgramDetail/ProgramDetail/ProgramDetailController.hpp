#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/PagingMenuView.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "Classes/UI/Explore/Items/ItemsViewController.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramTabProbes.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailOutlets.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailProtocols.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailState.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailTrailer.hpp"
#include "Classes/UI/ProgramDetail/Rate/RateProtocols.hpp"
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIStackView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class ProgramDetailPresenter;
class NPlayerViewController;

// A programme's page: cover, title, release and genres, summary with the cast, trailer and play
// buttons, rating, my list and share; the programme's episodes, extras, clips and photos as tabs;
// related programmes; and a floating box that plays the trailer. The presenter keeps the detail, the
// rating, my-list and tab state; the page draws them.
class ProgramDetailController : public platform::UIViewController,
                                public ProgramDetailViewProtocol,
                                public RectangleMediumDelegate,
                                public ItemsViewDelegate,
                                public ProgramDetailTrailerHost,
                                public RateViewDelegate,
                                public platform::UIScrollViewDelegate {
public:
    ProgramDetailController();

    // The page of one programme, with its module; nothing is asked until its view loads.
    static std::shared_ptr<ProgramDetailController> instantiate(std::int64_t programId,
                                                                TypeAnalytic typeAnalytic);

    std::shared_ptr<ProgramDetailPresenter> presenter;
    // The programme and where the page was opened from.
    const ProgramDetailInput& input() const { return state().input; }

    // The tab strip the probes decided, once built: its titles and pages in parallel (a lone tab
    // has an empty companion).
    const std::vector<std::string>& pagerTabs() const { return pagerTabs_; }
    const std::vector<std::shared_ptr<platform::UIViewController>>& pagerPages() const { return pagerPages_; }

    // The trailer's floating box with its player, made with the page (its views when the page's
    // view loads).
    ProgramDetailTrailer& trailer() const { return *trailer_; }

    // The page's views (made when the view loads).
    const ProgramDetailOutlets& outlets() const { return outlets_; }

    // Builds the page and lets the presenter send its requests.
    void viewDidLoad() override;
    // Hides the navigation bar, the status bar's view and the pillar row.
    void viewWillAppear(bool animated) override;
    // Empties the stored rating, my-list and season state again.
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void scrollViewDidScroll(platform::UIScrollView& scrollView) override;

    void showProgramDetail(const LoadState<ProgramDetailModel>& state) override;
    void showRelated(const RecommendationModel& model) override;
    void showTabs(const std::vector<ProgramTab>& tabs) override;
    void showRate(const std::string& status) override;
    void showBookmark(const std::string& state) override;
    // The sign-in prompt "\nto access this feature.".
    void showLoginRequired() override;

    // The tab pages' callbacks.
    void updateContentHeight(double height) override;
    void didSelectContent(std::optional<std::int64_t> id, int kind, const std::string& title,
                          const std::string& contentName, const std::string& imageUrl,
                          const std::string& pageUrl, TypeAnalytic typeAnalytic) override;
    void didSelectSeason(std::int64_t season) override;
    // The pager showed the tab at `index`.
    void didMoveToPage(std::size_t index);

    // What the trailer box asks of the page, and the rate screen's word.
    platform::UIViewController& trailerPage() override { return *this; }
    platform::UIView* inFrontOfTrailer() const override { return outlets_.backButton.get(); }
    void didChangeRate() override;

    // The page's buttons.
    void doClickBack();
    void playButtonAction();
    void trailerButtonAction();
    void rateButtonAction();
    void myListButtonAction();
    void shareButtonAction();

    void setRateImage(const std::string& status);
    void refreshBookmarkImage();

private:
    void buildPage();
    std::shared_ptr<platform::UIView> buildCover();
    void buildHeader(platform::UIStackView& page);
    void buildActions(platform::UIStackView& column);
    void buildTabArea(platform::UIStackView& page);
    void buildRelated(platform::UIStackView& page);
    void fillHeader(const ProgramDetailHeader& header);
    void buildTabs(const std::vector<ProgramTab>& tabs);
    const ProgramDetailState& state() const;
    std::int64_t programId() const { return state().input.programId; }
    TypeAnalytic typeAnalytic() const { return state().input.typeAnalytic; }
    const ItemProgramDetailModel* programmeItem() const { return state().programme(); }
    std::optional<ItemProgramDetailModel> programmeCopy() const {
        const auto* shown = programmeItem();
        return shown ? std::optional<ItemProgramDetailModel>(*shown) : std::nullopt;
    }
    void setUpPager();
    double shownTabHeight() const;
    void showDetailFailure(const std::string& message);
    // The events' texts: the title and type name ("N/A" when absent), the detail's id ("0").
    std::string titleOr(const std::string& fallback) const;
    std::string typeNameOr(const std::string& fallback) const;
    std::string detailId() const;
    std::optional<GenreProgramDetailModel> firstGenre() const;

    std::vector<std::string> pagerTabs_;
    std::vector<std::shared_ptr<platform::UIViewController>> pagerPages_;
    double tabPagerContentHeight_ = 0;
    const std::shared_ptr<ProgramDetailTrailer> trailer_;
    ProgramDetailOutlets outlets_;
};

} // namespace orvo
