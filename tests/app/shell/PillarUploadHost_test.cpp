/*
 * Exercises how the pillar container shows upload progress. Reports are posted as
 * UploadService::kUploadProgress on the default notification centre, and the outcome is read from
 * the container's progressUploadView. The shared UploadService is reset before and after each
 * test, so progress from one test does not reach the next.
 */
#include "ShellFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "App/Upload/UploadService.hpp"
#include "Classes/UGC/Upload/ProgressBarView.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

namespace orvo {
namespace {

class PillarUploadHostTest : public test::ShellFixture {
protected:
    void SetUp() override {
        test::ShellFixture::SetUp();
        // Reset before the container is built and shown, so its first appearance does not meet
        // progress from an earlier test.
        UploadService::resetShared();
        pillar = ModuleBuilder::createPillarModule();
        navigation = std::make_shared<platform::UINavigationController>(pillar);
        show(navigation);
    }
    void TearDown() override {
        UploadService::resetShared();
        test::ShellFixture::TearDown();
    }

    static void reportProgress(std::int64_t percent) {
        platform::NotificationCenter::defaultCenter().post(UploadService::kUploadProgress,
                                                           platform::UserInfo{{"progress", percent}});
    }
    // Call this only once progressUploadView exists: a missing label gives an empty text, but a
    // missing view is not checked for.
    std::string shownText() const {
        const auto& label = pillar->progressUploadView->progressUploadLabel;
        return label ? label->text() : "";
    }

    std::shared_ptr<PillarViewController> pillar;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(PillarUploadHostTest, ShowsTheServicesBarOnlyWhileOnScreen) {
    reportProgress(40);
    ASSERT_TRUE(pillar->progressUploadView);
    EXPECT_EQ(shownText(), "40% Progress Uploading...");
    // Only the announcement of an upload expands the bar.
    EXPECT_TRUE(pillar->progressUploadView->isHidden());
    // The offset stays at 0 because the pill bar is hidden after the first appearance and a mere
    // progress report makes no room for the upload bar.
    EXPECT_DOUBLE_EQ(pillar->mainViewTopConstraint->constant(), 0);

    // Covered by another screen, the container is no longer a host: reports pass it by.
    navigation->pushViewController(std::make_shared<platform::UIViewController>(), false);
    reportProgress(60);
    EXPECT_EQ(shownText(), "40% Progress Uploading...");

    // Back on screen, it is shown the bar as it is now at once.
    navigation->popViewController(false);
    EXPECT_EQ(shownText(), "60% Progress Uploading...");
}

TEST_F(PillarUploadHostTest, TheBarsButtonOnlyActsWhenTheBarOffersAnAction) {
    reportProgress(10);
    platform::UIButton* button = nullptr;
    // The button has no field of its own to reach it by, so it is found by its accessibility
    // identifier among the subviews.
    for (const auto& view : pillar->progressUploadView->contentView->subviews())
        if (view->accessibilityIdentifier() == "upload.action")
            button = dynamic_cast<platform::UIButton*>(view.get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isHidden());
    // Fires the button's actions directly, which a finger could not do on a hidden button. The
    // handler itself must therefore ignore the press, and the unchanged text shows that it does.
    button->sendActions(platform::touchUpInside);
    EXPECT_EQ(shownText(), "10% Progress Uploading...");
}

} // namespace
} // namespace orvo
