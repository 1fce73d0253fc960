#pragma once

#include "App/Upload/PopupUpload.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UGC/TalentCompetition/ComItemCollectionReusableView.hpp"
#include "Classes/UGC/TalentCompetition/ComItemCollectionViewCell.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentProtocols.hpp"
#include "Core/ShortVideo/CompetitionTalentProtocol.hpp"
#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "ScreenKit/Helpers/UnzoomableScrollView.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class CompetitionTalentPresenter;

// The Competition tab: the competitions running now, coming soon and past, each group under a
// folding header, two cards a row. A running card may lead to the leaderboard and to joining; an
// accepted join opens the upload path (pop-up, gallery, preview, upload data, upload).
class CompetitionTalentViewController : public platform::UIViewController,
                                        public CompetitionTalentViewProtocol,
                                        public ComItemCollectionViewCellDelegate,
                                        public ComItemCollectionReusableViewDelegate,
                                        public PopupUploadProtocol,
                                        public UploadGaleryProtocol,
                                        public UploadPreviewProtocol,
                                        public DarkAlertDelegate,
                                        public UnzoomableScrollView {
public:
    CompetitionTalentViewController();

    std::shared_ptr<CompetitionTalentPresenter> presenter;
    // The section's tab bar, which starts the uploads.
    platform::WeakRef<CompetitionTalentProtocol> delegate;

    std::shared_ptr<platform::UIView> mainView;
    std::shared_ptr<platform::UIScrollView> colView;
    std::shared_ptr<platform::UIActivityIndicatorView> activityView;
    std::shared_ptr<PopupUpload> popupUpload;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // A tap on the card at `item` of `section`.
    void didSelectItem(std::size_t section, std::size_t item);

    void drawLists(const CompetitionTalentState& state) override;
    void drawJoinStep(const CompetitionJoin::Step& step) override;
    void showChooseVideoAlert();

    void joinTapped(std::int64_t competitionId) override;
    void leaderboardTapped(std::int64_t competitionId) override;
    void headerTapped(ComListType type, bool isOpen) override;
    void didTapUploading() override;
    void didPickNoVideo() override;
    void didSelectGaleryVideo(const platform::URL& fileURL, platform::CMTime duration) override;
    void didConfirmUpload(const platform::URL& fileURL, const std::string& title) override;
    void didTapAction() override;

private:
    void setupView();
    void drawCards(const CompetitionTalentState& state);
    void handOverUpload(const CompetitionJoin::Step& step);
};

} // namespace orvo
