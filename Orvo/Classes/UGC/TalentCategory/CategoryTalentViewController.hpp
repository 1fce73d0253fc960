#pragma once

#include "App/Upload/PopupUpload.hpp"
#include "Classes/CustomView/DarkAlertViewController.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentProtocols.hpp"
#include "Core/ShortVideo/UploadPathProtocols.hpp"
#include "Core/ShortVideo/UploadTalentProtocol.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CategoryTalentPresenter;

// The upload tab's sheet: the categories of the competitions taking uploads; a tap asks to join and
// an accepted join leads through the pop-up, gallery and preview to the upload. Dragged down from
// rest it leaves the tab ("lastIndexZAPSelected").
class CategoryTalentViewController : public platform::UIViewController,
                                     public CategoryTalentViewProtocol,
                                     public PopupUploadProtocol,
                                     public UploadGaleryProtocol,
                                     public UploadPreviewProtocol,
                                     public DarkAlertDelegate {
public:
    enum class State { partial, full };
    static constexpr double kFullTop = 47;
    static constexpr double kPartialVisible = 300;

    CategoryTalentViewController();

    std::shared_ptr<CategoryTalentPresenter> presenter;
    // The upload tab, whose own delegate (the section's tab bar) uploads and shows alerts.
    platform::WeakRef<UploadTalentProtocol> delegate;
    bool isGestureStopped = true;
    std::shared_ptr<platform::UIView> categoryTableView;
    std::shared_ptr<PopupUpload> popupUpload;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // The sheet's top edge for a state.
    static double topFor(State state);
    void moveView(State state);
    // One pan callback with the vertical translation so far; returns whether the translation was used.
    bool panChanged(double translation);
    // The sheet's pan recogniser: each callback drags, a release settles the sheet.
    void panGesture(platform::UIPanGestureRecognizer& gesture);
    void panEnded(double velocity);
    void didSelectRow(std::size_t row);

    void drawCategories(const CategoryTalentState& state) override;
    void drawJoinStep(const CompetitionJoin::Step& step) override;

    void didTapUploading() override;
    void didPickNoVideo() override;
    void didSelectGaleryVideo(const platform::URL& fileURL, platform::CMTime duration) override;
    void didConfirmUpload(const platform::URL& fileURL, const std::string& title) override;
    void didTapAction() override;

private:
    void reloadRows(const CategoryTalentState& state);
};

} // namespace orvo
