/*
 * Builds the draggable upload sheet, draws its category rows and turns join steps into a pop-up,
 * an alert or a call to the delegate. The constructor registers the interface before the view
 * loads, and viewDidLoad creates the table before it asks the presenter for categories, because
 * drawCategories fills that table. Row taps and confirmed uploads go to the presenter, gallery and
 * preview openings to its router, and join steps come back through drawJoinStep. Dragging runs
 * from panGesture through panChanged to panEnded, with isGestureStopped telling a drag from rest
 * apart from one under way.
 */
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"

#include "App/Upload/UploadPathAlerts.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIPanGestureRecognizer.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <cstdio>
#include <utility>

namespace orvo {

namespace {
constexpr double kRowHeight = 48;
// The heading ends at 52 and the description at 80, so the rows start 10 below the description.
constexpr double kRowsTop = 90;

// The sheet's interface file: its heading at the top, above the description and the rows.
void registerSheetNib(const std::string& name) {
    // Each new controller calls this, so a name already registered is left alone.
    if (platform::UINib::exists(name)) {
        return;
    }
    platform::UINib::registerNib(name, [](platform::Object*) {
        auto root = std::make_shared<platform::UIView>(platform::UIScreen::main().bounds());
        auto heading = std::make_shared<platform::UILabel>();
        heading->setText("Upload your video");
        heading->setTextColor(platform::UIColor::white());
        heading->setFont(platform::UIFont::boldSystemFont(17));
        heading->setFrame({16, 24, root->bounds().size.width - 32, 28});
        // The width is taken from the screen, so the heading has to stretch when the view gets
        // another size.
        heading->setAutoresizingMask(platform::flexibleWidth);
        heading->setAccessibilityIdentifier("categorySheet.title");
        root->addSubview(heading);
        return std::vector<std::shared_ptr<platform::UIView>>{root};
    });
}
} // namespace

CategoryTalentViewController::CategoryTalentViewController()
    : platform::UIViewController("CategoryTalentViewController") {
    // The base constructor has set the nib name by now, and the view has not been loaded yet.
    registerSheetNib(nibName());
}

void CategoryTalentViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor(0.12, 0.12, 0.12, 1));
    root.layer()->setCornerRadius(25);
    root.setClipsToBounds(true);
    auto description = std::make_shared<platform::UILabel>();
    description->setText("Choose the competition your video is for");
    description->setTextColor(palette::borderGrey);
    description->setFont(platform::UIFont::systemFont(13));
    description->setFrame({16, 56, root.bounds().size.width - 32, 24});
    root.addSubview(description);
    // The table must exist before loadCategories runs, because reloadRows uses it without a null
    // check. It takes the height left below kRowsTop.
    categoryTableView = std::make_shared<platform::UIView>(
        platform::CGRect{0, kRowsTop, root.bounds().size.width, root.bounds().size.height - kRowsTop});
    categoryTableView->setAccessibilityIdentifier("categorySheet.table");
    root.addSubview(categoryTableView);
    auto pan = std::make_shared<platform::UIPanGestureRecognizer>();
    platform::WeakRef<CategoryTalentViewController> self = this;
    // The cast holds because this action is added to a pan recogniser only. The weak reference
    // turns a late callback into a no-op once the sheet is gone.
    pan->addAction([self](platform::UIGestureRecognizer& gesture) {
        if (auto* sheet = self.get())
            sheet->panGesture(static_cast<platform::UIPanGestureRecognizer&>(gesture));
    });
    root.addGestureRecognizer(pan);
    if (presenter)
        presenter->loadCategories();
}

// Every appearance slides the sheet to its full position, even if it was left at the partial one.
// isGestureStopped keeps its value, so it may still mark the next downward drag as one from rest.
void CategoryTalentViewController::viewDidAppear(bool animated) {
    platform::UIViewController::viewDidAppear(animated);
    platform::WeakRef<CategoryTalentViewController> self = this;
    platform::UIView::animate(0.1, [self] {
        if (auto* sheet = self.get())
            sheet->moveView(State::full);
    });
}

// On a screen 844 high the full position has its top at 47 and the partial one at 844 - 300 = 544.
// A smaller value means a higher sheet.
double CategoryTalentViewController::topFor(State state) {
    return state == State::full ? kFullTop
                                : platform::UIScreen::main().bounds().size.height - kPartialVisible;
}

// Changes the vertical position and resets x to 0, but keeps the size, so at the partial position
// the lower part of the sheet lies below the screen.
void CategoryTalentViewController::moveView(State state) {
    auto frame = view()->frame();
    view()->setFrame({0, topFor(state), frame.size.width, frame.size.height});
}

bool CategoryTalentViewController::panChanged(double translation) {
    // A downward drag from rest posts the notification once and leaves the sheet where it is.
    // Clearing the flag makes the following callbacks of the same drag move the sheet.
    if (translation > 0 && isGestureStopped) {
        platform::NotificationCenter::defaultCenter().post("lastIndexZAPSelected");
        isGestureStopped = false;
        return false;
    }
    isGestureStopped = false;
    const auto frame = view()->frame();
    const double y = frame.origin.y + translation;
    // A step past either limit is refused whole, not clamped. From a top of 47, a translation of
    // -20 gives 27 and is refused, while 10 gives 57 and is used. As a refused translation is not
    // reset, the finger must travel back over that distance before the sheet moves again.
    if (y < topFor(State::full) || y > topFor(State::partial))
        return false;
    view()->setFrame({0, y, frame.size.width, frame.size.height});
    return true;
}

void CategoryTalentViewController::panGesture(platform::UIPanGestureRecognizer& gesture) {
    const auto* sheetView = view().get();
    // A used translation starts afresh, so the next callback moves the sheet by the new distance only.
    if (panChanged(gesture.translation(sheetView).y))
        gesture.setTranslation({0, 0}, sheetView);
    // The last callback both drags and settles, so the final distance is applied before the
    // animation starts.
    if (gesture.state() == platform::UIGestureRecognizer::State::ended)
        panEnded(gesture.velocity(sheetView).y);
}

void CategoryTalentViewController::panEnded(double velocity) {
    // An upward release has a negative velocity and opens the sheet fully. A release at rest, with
    // velocity 0, goes to the partial position.
    const State target = velocity < 0 ? State::full : State::partial;
    platform::WeakRef<CategoryTalentViewController> self = this;
    platform::UIView::animate(
        1.0, 0, platform::allowUserInteraction,
        [self, target] {
            if (auto* sheet = self.get())
                sheet->moveView(target);
        },
        [self, target](bool) {
            // The flag is set only after the animation, so a drag begun while the sheet is still
            // settling is not taken for one from rest. Ending at the full position clears it.
            if (auto* sheet = self.get())
                sheet->isGestureStopped = target == State::partial;
        });
}

void CategoryTalentViewController::reloadRows(const CategoryTalentState& state) {
    // Loops over a copy, because removing a row changes the subview list being walked.
    for (const auto& row : std::vector(categoryTableView->subviews()))
        row->removeFromSuperview();
    const auto& rows = state.rows();
    const double width = categoryTableView->bounds().size.width;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto label = std::make_shared<platform::UILabel>();
        label->setAccessibilityIdentifier("categorySheet.row." + std::to_string(index));
        label->setText(rows[index].name.value_or(""));
        label->setTextColor(platform::UIColor::white());
        // Rows are stacked by index: row 2 starts at 48 * 2 = 96 within the table.
        label->setFrame({16, kRowHeight * static_cast<double>(index), width - 32, kRowHeight});
        label->setUserInteractionEnabled(true);
        auto tap = std::make_shared<platform::UITapGestureRecognizer>();
        platform::WeakRef<CategoryTalentViewController> self = this;
        // The index is captured by value and refers to the rows drawn here. Each redraw replaces
        // the labels together with their recognisers, so a tap goes with the list on screen.
        tap->addAction([self, index](platform::UIGestureRecognizer&) {
            if (auto* sheet = self.get())
                sheet->didSelectRow(index);
        });
        label->addGestureRecognizer(tap);
        categoryTableView->addSubview(label);
    }
}

void CategoryTalentViewController::didSelectRow(std::size_t row) {
    if (presenter)
        presenter->rowTapped(row);
}

void CategoryTalentViewController::drawCategories(const CategoryTalentState& state) {
    reloadRows(state);
}

// Only an accepted registration that names the new video uploads; otherwise the service's message,
// or a failure's, shows over the section.
void CategoryTalentViewController::drawJoinStep(const CompetitionJoin::Step& step) {
    switch (step.kind) {
    case CompetitionJoin::Step::Kind::openUpload:
        // The member holds the pop-up after this call returns, and a later openUpload step
        // replaces it.
        popupUpload = std::make_shared<PopupUpload>();
        popupUpload->delegate = this;
        popupUpload->show();
        return;
    case CompetitionJoin::Step::Kind::refused:
        showJoinRefusedAlert(*this, this);
        return;
    case CompetitionJoin::Step::Kind::none:
        return;
    default:
        break;
    }
    platform::WeakRef<CategoryTalentViewController> self = this;
    // The step is copied into the block, since the reference may be gone when the block runs. An
    // upload step must carry its file, which is dereferenced below.
    platform::RunLoop::main().async([self, step] {
        auto* sheet = self.get();
        // With the sheet or its delegate gone by then, the step is dropped.
        if (!sheet || !sheet->delegate)
            return;
        if (step.kind == CompetitionJoin::Step::Kind::upload)
            sheet->delegate->uploadVideo(0, *step.file, step.videoId);
        else
            sheet->delegate->showHomeAlert(step.message);
    });
}

void CategoryTalentViewController::didTapAction() {
    dismiss(true);
}

void CategoryTalentViewController::didTapUploading() {
    if (presenter && presenter->router)
        presenter->router->openUploadGallery();
}

void CategoryTalentViewController::didPickNoVideo() {
    std::printf("image\n");
}

void CategoryTalentViewController::didSelectGaleryVideo(const platform::URL& fileURL,
                                                        platform::CMTime duration) {
    if (presenter && presenter->router)
        presenter->router->openUploadPreview(fileURL.absoluteString(), duration);
}

void CategoryTalentViewController::didConfirmUpload(const platform::URL& fileURL, const std::string& title) {
    if (presenter)
        presenter->uploadConfirmed(fileURL, title);
}

} // namespace orvo
