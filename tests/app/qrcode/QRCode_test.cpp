// The QR-code scanner: the answer record, the request and its outcomes, and the screen from a
// camera frame to the opened page or the try-again dialog.
#include "Classes/CustomView/CustomDialogNoDataViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UI/Account/QRCode/QRCodePresenter.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/WebView/WebViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "TestPaths.hpp"
#include "support/ScriptedAppFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "kits/json/Decode.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvo {
namespace {

using support::ScriptedAnswer;

// The codes the scanner's fixture frames carry, as the request sends them.
const std::string kScanBody = R"({"qrcode":"ORVO-SCAN-2026"})";
// The request body for the code in scan-refused.png. Keeping it apart from kScanBody lets the
// refusal test script a different answer for the same address.
const std::string kExpiredBody = R"({"qrcode":"ORVO-EXPIRED-2019"})";

// Reads the file in binary mode so that no byte of the picture is translated. A missing or
// unreadable picture is reported by name and gives an empty bitmap, so the test carries on and
// fails again where it expects a code.
platform::Bitmap frame(const std::string& name) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/platform/device/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto picture = platform::ImageCodec::decode(bytes.str());
    EXPECT_TRUE(picture) << name;
    return picture.value_or(platform::Bitmap{});
}

TEST(QRCodeModelTest, DecodesMissingKeysAsAbsentAndRefusesOtherTypes) {
    auto full = kits::json::decode<QRCodeModel>(
        R"({"data":"https://x.example","meta":"m","status":{"code":0,"message_client":"ok"}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full.value().data, "https://x.example");
    EXPECT_EQ(full.value().status->code, 0);
    // Every field is optional, so an empty object decodes to the same value as a
    // default-constructed record.
    auto empty = kits::json::decode<QRCodeModel>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty.value(), QRCodeModel{});
    // A wrong type is an error even where the field could have been absent: the text "0" is not
    // taken as the number 0. An array at the top level and text that is not JSON are refused as
    // well.
    for (const char* body : {R"({"data":5})", R"({"status":{"code":"0"}})", "[]", "nonsense"}) {
        EXPECT_FALSE(kits::json::decode<QRCodeModel>(body)) << body;
    }
}

// Each call becomes one string that carries its payload, so a single vector comparison checks
// order, content and the absence of extra calls.
struct ViewDouble : QRCodeView {
    std::vector<std::string> events;
    void startLoading() override { events.push_back("loading"); }
    void finishLoading() override { events.push_back("done"); }
    void showFailure(const std::string& message) override { events.push_back("failure:" + message); }
    void showSignInRequired() override { events.push_back("sign-in"); }
    void openScanResult(const std::string& link) override { events.push_back("open:" + link); }
};

class QRCodeRequestTest : public support::ScriptedAppFixture {};

TEST_F(QRCodeRequestTest, SendsTheCodeAndTellsTheViewEachOutcome) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> events;
    };
    // Only a status with code 0 counts as accepted. A missing status or a missing code is a
    // failure, with whatever message there is, possibly an empty one. A link in a refused answer
    // is not opened, and an accepted answer without a link reports nothing between "loading" and
    // "done". A body that does not decode gets the general message.
    const std::vector<Case> cases = {
        {"accepted with a link",
         ScriptedAnswer::jsonText(R"({"data":"https://www.orvo.example/p","status":{"code":0}})"),
         {"loading", "open:https://www.orvo.example/p", "done"}},
        {"accepted without a link",
         ScriptedAnswer::jsonText(R"({"status":{"code":0}})"),
         {"loading", "done"}},
        {"refused with a link",
         ScriptedAnswer::jsonText(
             R"({"data":"https://x.example","status":{"code":1,"message_client":"Code expired"}})"),
         {"loading", "failure:Code expired", "done"}},
        {"no status", ScriptedAnswer::jsonText("{}"), {"loading", "failure:", "done"}},
        {"status without code",
         ScriptedAnswer::jsonText(R"({"status":{"message_client":"Try again"}})"),
         {"loading", "failure:Try again", "done"}},
        {"undecodable",
         ScriptedAnswer::jsonText(R"({"data":5})", 500),
         {"loading", "failure:Internal Error", "done"}},
    };
    // The request takes its session from the stored defaults, so the token has to be there before
    // the first scan.
    Defaults::set(DefaultsKeys::token, std::string("session-token"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also needed for the count below: each row expects exactly one request in the log.
        service().clear();
        service().post("/api/v1/qrcode", kScanBody, c.answer);
        // Declared before the presenter and so destroyed after it, which keeps the presenter's
        // view pointer valid for its whole life.
        ViewDouble view;
        QRCodePresenter presenter(&view);
        presenter.scanQR("ORVO-SCAN-2026");
        ASSERT_TRUE(drain());
        EXPECT_EQ(view.events, c.events);
        const auto& requests = service().requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, "https://api.orvo.example/api/v1/qrcode") << "the app's own flavour";
        // The token is sent as it is, with no scheme word before it. A missing header becomes an
        // empty string and fails the comparison instead of being read without a value.
        EXPECT_EQ(support::headerOf(requests[0], "Authorization").value_or(""), "session-token");
    }
}

class QRCodeScreenTest : public support::ScriptedAppFixture {
protected:
    // Builds the stack the scanner lives in: a plain root screen with the scanner pushed on top,
    // so that an opened page can be pushed over it and popped again. The dialog nibs are
    // registered first because a refused code shows a dialog. Loading the view makes sure
    // captureSession exists before a test uses it.
    void SetUp() override {
        ScriptedAppFixture::SetUp();
        registerDialogNibs();
        scanner = std::make_shared<QRCodeViewController>();
        navigation = std::make_shared<platform::UINavigationController>(
            std::make_shared<platform::UIViewController>());
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(scanner, false);
        scanner->loadViewIfNeeded();
    }
    void TearDown() override {
        scanner.reset();
        window.reset();
        navigation.reset();
        ScriptedAppFixture::TearDown();
    }

    std::shared_ptr<QRCodeViewController> scanner;
    std::shared_ptr<platform::UINavigationController> navigation;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(QRCodeScreenTest, AnAcceptedCodeOpensItsPageTitledScanQRCode) {
    service().post(
        "/api/v1/qrcode", kScanBody,
        ScriptedAnswer::jsonText(R"({"data":"https://www.orvo.example/promo/festival?code=ORVO-SCAN-2026",)"
                                 R"("status":{"code":0,"message_client":"","message_server":""}})"));
    // The web page adds platform=ios when it loads, so the scripted address has it while the
    // urlLink checked below is still the address as the service sent it.
    service().get("/promo/festival?code=ORVO-SCAN-2026&platform=ios",
                  ScriptedAnswer::text("<html><head><title>Orvo Festival Pass</title></head></html>", 200,
                                       "text/html"));
    // The short-circuit keeps a missing session from being dereferenced, and the assertion ends
    // the test before any frame is shown to it.
    ASSERT_TRUE(scanner->captureSession && scanner->captureSession->isRunning());
    EXPECT_TRUE(scanner->captureSession->showFrame(frame("scan-bottom-right.png")).empty())
        << "a code outside the top-left 200 points is not read";
    // showFrame returns the codes it read from the frame. The earlier frame gave none and left the
    // session running, so this one can still be read.
    ASSERT_EQ(scanner->captureSession->showFrame(frame("scan-top-left.png")).size(), 1u);
    // The page is pushed only after the service has answered, so the test waits for the top screen
    // to change instead of counting turns of the loop.
    ASSERT_TRUE(loop().runUntil([&] { return navigation->topViewController() != scanner.get(); },
                                support::kWaitTimeoutSeconds));
    // Reading a code stops the camera, so further frames cannot send the same code again while its
    // page is open.
    EXPECT_FALSE(scanner->captureSession->isRunning());
    // The whole list is compared, so the sound must have been played exactly once: the frame
    // without a readable code makes none.
    EXPECT_EQ(platform::playedSystemSounds(), std::vector<unsigned>{4095});
    auto* page = dynamic_cast<WebViewController*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->opening().titleNav, "Scan QR Code");
    EXPECT_TRUE(page->opening().defaultNav && page->opening().isHiddenNav);
    EXPECT_EQ(page->opening().urlLink, "https://www.orvo.example/promo/festival?code=ORVO-SCAN-2026");

    // Popping without animation brings the scanner back at once, so the session can be checked on
    // the next line.
    navigation->popViewController(false);
    EXPECT_TRUE(scanner->captureSession->isRunning()) << "coming back restarts the camera";
}

TEST_F(QRCodeScreenTest, ARefusedCodeShowsTheTryAgainDialogWhoseClosingRestartsTheCamera) {
    service().post(
        "/api/v1/qrcode", kExpiredBody,
        ScriptedAnswer::jsonText(R"({"status":{"code":3,"message_client":"This code has expired"}})"));
    ASSERT_EQ(scanner->captureSession->showFrame(frame("scan-refused.png")).size(), 1u);
    // Set by the lambda below and used after the wait. It stays null when the wait times out, but
    // the assertion ends the test in that case.
    CustomDialogNoDataViewController* dialog = nullptr;
    ASSERT_TRUE(loop().runUntil(
        [&] {
            // The dialog is added as a child of the scanner and not presented, so it has to be
            // looked for among the children. Children of other types give null from the cast and
            // are passed over.
            for (const auto& child : scanner->children()) {
                dialog = dynamic_cast<CustomDialogNoDataViewController*>(child.get());
                if (dialog) {
                    return true;
                }
            }
            return false;
        },
        support::kWaitTimeoutSeconds));
    EXPECT_EQ(dialog->titleString, "This code has expired\n\n")
        << "the dialog puts two line feeds after a title";
    EXPECT_EQ(dialog->viewtype, NoDataViewType::tryAgain);
    // The camera stays off while the dialog is up; closing the dialog is what starts it again. The
    // scanner remains the top screen throughout.
    EXPECT_FALSE(scanner->captureSession->isRunning());
    dialog->doClickClose();
    EXPECT_TRUE(scanner->captureSession->isRunning());
    EXPECT_EQ(navigation->topViewController(), scanner.get());
}

TEST_F(QRCodeScreenTest, TheFlashButtonTogglesTheTorchAndNoCameraMeansNoSession) {
    scanner->flashButtonAction();
    // The torch belongs to the shared default device, not to the screen, so its state is read
    // there. Two presses bring it back to off.
    EXPECT_EQ(platform::AVCaptureDevice::defaultVideoDevice()->torchMode(), platform::AVCaptureTorchMode::on);
    scanner->flashButtonAction();
    EXPECT_EQ(platform::AVCaptureDevice::defaultVideoDevice()->torchMode(),
              platform::AVCaptureTorchMode::off);

    // Has to be set before the second scanner loads its view, because that is when the session
    // gets its input. The session is still created without a camera, but has no input, and nothing
    // is presented to the user.
    platform::AVCaptureDevice::setCameraAvailable(false);
    auto without = std::make_shared<QRCodeViewController>();
    without->loadViewIfNeeded();
    ASSERT_TRUE(without->captureSession);
    EXPECT_FALSE(without->captureSession->hasInput());
    EXPECT_EQ(without->presentedViewController(), nullptr) << "no message without a camera";
    // The camera setting is shared by the whole process, so it is put back for the tests that
    // follow.
    platform::AVCaptureDevice::reset();
}

} // namespace
} // namespace orvo
