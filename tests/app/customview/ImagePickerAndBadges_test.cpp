/*
 * Checks the badges on a tab bar and the flow for picking an image. Badges are set from a list of
 * counts, one per tab, and then looked up among the bar's subviews. A pick goes from an action
 * sheet to the gallery or camera picker, or to a warning, and ends with a callback or with
 * nothing. The manager has to keep itself alive during that flow and let go at its end, which the
 * tests watch through a weak pointer.
 */
#include "Classes/CustomView/ImagePickerManager.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "KitFixture.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

class ImagePickerAndBadges : public KitFixture {
protected:
    // Gives a bar with known measures, so badge positions can be worked out by hand. The bar's
    // frame is set after the layout pass, so that pass can't replace it.
    std::shared_ptr<UITabBarController> tabs(int count) {
        auto controller = std::make_shared<UITabBarController>();
        std::vector<std::shared_ptr<UIViewController>> screens;
        for (int i = 0; i < count; ++i)
            screens.push_back(std::make_shared<UIViewController>());
        controller->setViewControllers(screens);
        controller->view()->setFrame({0, 0, 375, 667});
        controller->view()->layoutIfNeeded();
        controller->tabBar().setFrame({0, 618, 375, 49});
        return controller;
    }

    // Returns raw pointers that are good only while the bar holds those badges, so it is called
    // again after every change of the counts.
    static std::vector<ImageTabBadge*> badges(UITabBarController& controller) {
        std::vector<ImageTabBadge*> found;
        for (const auto& subview : controller.tabBar().subviews())
            if (auto* badge = dynamic_cast<ImageTabBadge*>(subview.get()))
                found.push_back(badge);
        return found;
    }
};

TEST_F(ImagePickerAndBadges, BadgeSitsRightOfItsTabsCentre) {
    auto controller = tabs(5);
    setBadges(*controller, {0, 0, 0, 0, 1});
    auto shown = badges(*controller);
    ASSERT_EQ(shown.size(), 1u);
    // Five tabs on 375 points are 75 wide each. The last runs from 300 to 375 with its centre at
    // 337.5, and the badge sits 12 to the right of that.
    EXPECT_EQ(shown[0]->center(), (CGPoint{349.5, 11}));
    // The tag carries the index of the tab.
    EXPECT_EQ(shown[0]->tag(), 4);
    EXPECT_EQ(shown[0]->frame().size, (CGSize{18, 18}));
    EXPECT_EQ(shown[0]->layer()->cornerRadius(), 9);
    EXPECT_EQ(shown[0]->image()->name(), "ic_badge_ZAP");
}

TEST_F(ImagePickerAndBadges, BadgesFollowTheCounts) {
    auto controller = tabs(5);
    setBadges(*controller, {0, 0, 0, 0, 1});
    setBadges(*controller, {0, 0, 0, 0, 1});
    EXPECT_EQ(badges(*controller).size(), 1u) << "never a second badge on a tab";
    // Tab 0 gains a badge and tab 1 has none to lose. Tab 4 is not covered by this shorter list,
    // so its badge stays and makes two.
    setBadges(*controller, {2, 0});
    EXPECT_EQ(badges(*controller).size(), 2u) << "tabs beyond the counts keep their badges";
    setBadges(*controller, {0, 0, 0, 0, 0});
    EXPECT_TRUE(badges(*controller).empty());
    auto empty = std::make_shared<UITabBarController>();
    addBadge(*empty, 0);
    EXPECT_TRUE(badges(*empty).empty()) << "a bar without items gets none";
}

// Starts every test with the sheet already open and a pick under way. The only strong pointer the
// fixture had to the manager ends with SetUp.
class PickFixture : public ImagePickerAndBadges {
protected:
    void SetUp() override {
        ImagePickerAndBadges::SetUp();
        screen = std::make_shared<UIViewController>();
        show(screen);
        auto manager = std::make_shared<ImagePickerManager>();
        weakManager = manager;
        // Every call is recorded, even one with a null image, so an empty list proves that the
        // callback didn't run.
        manager->pickImage(screen, [this](UIImagePtr image) { delivered.push_back(image); });
    }
    // Null when something other than an alert is on screen. The camera warning is an alert too, so
    // this would return it as well.
    UIAlertController* sheet() {
        return dynamic_cast<UIAlertController*>(screen->presentedViewController().get());
    }
    UIImagePickerController* picker() {
        return dynamic_cast<UIImagePickerController*>(screen->presentedViewController().get());
    }

    std::shared_ptr<UIViewController> screen;
    std::weak_ptr<ImagePickerManager> weakManager;
    std::vector<UIImagePtr> delivered;
};

TEST_F(PickFixture, GalleryPickDeliversTheCroppedImageOnce) {
    ASSERT_NE(sheet(), nullptr);
    EXPECT_EQ(sheet()->title(), "Choose Image");
    EXPECT_EQ(sheet()->preferredStyle(), UIAlertControllerStyle::actionSheet);
    ASSERT_FALSE(weakManager.expired()) << "alive while the pick runs, though nobody holds it";
    EXPECT_TRUE(sheet()->tapAction("Gallery"));
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->sourceType(), UIImagePickerSourceType::photoLibrary);
    EXPECT_TRUE(picker()->allowsEditing());
    auto cropped = UIImage::make({100, 100}, "cropped");
    // The pair holds the original and the edited image; only the edited one may reach the
    // callback.
    picker()->simulatePick({UIImage::make({300, 200}, "original"), cropped});
    EXPECT_EQ(delivered, std::vector<UIImagePtr>{cropped});
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(weakManager.expired()) << "freed once the pick is over";
}

TEST_F(PickFixture, CancellingNeverCallsBack) {
    sheet()->tapAction("Gallery");
    picker()->simulateCancel();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(weakManager.expired());
}

TEST_F(PickFixture, PickWithoutCroppedImageDeliversNothing) {
    sheet()->tapAction("Gallery");
    // The original is not used in place of a missing edited image, yet the picker still closes.
    picker()->simulatePick({UIImage::make({300, 200}, "original"), nullptr});
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(PickFixture, CancelOnTheSheetEndsThePick) {
    // Ending at the sheet, before any picker exists, must release the manager too.
    sheet()->tapAction("Cancel");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(weakManager.expired());
}

TEST_F(PickFixture, NoCameraShowsTheWarningInsteadOfThePicker) {
    // No source types have been made available here, so the camera counts as missing.
    sheet()->tapAction("Camera");
    auto* warning = dynamic_cast<UIAlertController*>(screen->presentedViewController().get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->title(), "Warning");
    EXPECT_EQ(warning->message(), "You don't have camera");
    ASSERT_EQ(warning->actions().size(), 1u);
    EXPECT_TRUE(warning->tapAction("OK"));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(PickFixture, CameraIsUsedWhenTheDeviceHasOne) {
    // The sheet has been open since SetUp, so this works only because the camera is looked for
    // when the action is tapped, not when the sheet is built.
    UIImagePickerController::setAvailableSourceTypes({UIImagePickerSourceType::camera});
    sheet()->tapAction("Camera");
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->sourceType(), UIImagePickerSourceType::camera);
    picker()->simulateCancel();
    EXPECT_TRUE(weakManager.expired());
}

} // namespace
