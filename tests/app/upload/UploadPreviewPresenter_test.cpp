/*
 * Runs the upload preview's presenter through viewing, titling, uploading and closing, and
 * compares the exact list of calls it makes on its page. A fake page turns each call into a line
 * of text, so one vector comparison checks the calls, their arguments and their order together.
 * The fixture attaches the page and opens a clip before each test body runs. The tests then raise
 * page events on the presenter and read the outcome from the recorded lines and from the
 * presenter's state.
 */
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"

#include "../shortvideo/ShortVideoFixtures.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "support/AppServiceFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Writes down what the presenter tells the page.
class FakeUploadPreviewPage : public UploadPreviewViewProtocol {
public:
    void playVideo(const std::optional<std::string>& url) override {
        // A missing address is logged as "-", which keeps it distinct from a call made with an
        // empty string.
        drawn.push_back("play " + url.value_or("-"));
    }
    // The cast drops any fraction, so 75.9 seconds would be logged as "length 75".
    void drawLength(double seconds) override { drawn.push_back("length " + std::to_string(int(seconds))); }
    void drawEditor(bool open) override { drawn.push_back(open ? "editor open" : "editor closed"); }
    void drawTitle(const std::string& title) override { drawn.push_back("title " + title); }
    void showSignInRequired() override { drawn.push_back("sign in"); }
    void showTitleMissing() override { drawn.push_back("title missing"); }
    void askToClose() override { drawn.push_back("ask to close"); }
    void handOver(const std::string& url, const std::string& title) override {
        drawn.push_back("hand over " + url + " " + title);
    }
    void close() override { drawn.push_back("close"); }

    std::vector<std::string> drawn;
};

// The preview's presenter over a fake page: what it keeps and what it tells the page, with no
// window and no player.
class UploadPreviewPresenterTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        AppServiceFixture::SetUp();
        presenter->view = page.get();
        // Opening a file draws nothing by itself: the expected lists begin with the first page
        // event, so the play and length lines come from viewDidLoad.
        presenter->open("file:///tmp/clip.mov", platform::CMTime::makeWithSeconds(75));
    }

    std::shared_ptr<FakeUploadPreviewPage> page = std::make_shared<FakeUploadPreviewPage>();
    std::shared_ptr<UploadPreviewPresenter> presenter = std::make_shared<UploadPreviewPresenter>();
};

TEST_F(UploadPreviewPresenterTest, TheVideoPlaysAndOnlyALengthThatIsANumberIsDrawn) {
    presenter->viewDidLoad();
    // A default CMTime holds no numeric length, so the second viewDidLoad adds a play line and no
    // length line after it.
    presenter->open("file:///tmp/other.mov", platform::CMTime{});
    presenter->viewDidLoad();
    EXPECT_EQ(page->drawn, (std::vector<std::string>{"play file:///tmp/clip.mov", "length 75",
                                                     "play file:///tmp/other.mov"}));
}

// The title typed is kept whichever way the editor closes; only one that is not empty is shown.
TEST_F(UploadPreviewPresenterTest, TheEditorKeepsTheTitleTypedAndShowsOneThatIsNotEmpty) {
    presenter->editorOpened();
    EXPECT_TRUE(presenter->state().editorOpen);
    presenter->editorClosed("");
    presenter->editorOpened();
    presenter->editorClosed("Night moves");
    presenter->editorOpened();
    // The background tap passes no text, so closing this way must leave "Night moves" in the
    // state. The page is not told the title a second time.
    presenter->backgroundTapped();
    EXPECT_FALSE(presenter->state().editorOpen);
    EXPECT_EQ(presenter->state().title, "Night moves");
    EXPECT_EQ(page->drawn,
              (std::vector<std::string>{"editor open", "editor closed", "editor open", "editor closed",
                                        "title Night moves", "editor open", "editor closed"}));
}

TEST_F(UploadPreviewPresenterTest, UploadAsksForASignInThenATitleThenHandsTheFileOver) {
    // Without a profile the sign-in request comes first, even though "Dance" is a usable title.
    ProfileStore::remove();
    presenter->uploadTapped("Dance");
    writeSignedInProfile();
    presenter->uploadTapped("");
    // Only an empty title counts as missing; two spaces pass. The hand-over line therefore ends in
    // three spaces, one separator from the fake page and two from the title.
    presenter->uploadTapped("  ");
    presenter->closeTapped();
    presenter->closeConfirmed();
    EXPECT_EQ(page->drawn,
              (std::vector<std::string>{"sign in", "title missing", "hand over file:///tmp/clip.mov   ",
                                        "ask to close", "close"}));

    // Once the page has gone, nothing is drawn and nothing breaks.
    page.reset();
    presenter->viewDidLoad();
    presenter->uploadTapped("Dance");
    // The title is stored in the state even when there is no page left to receive the hand-over.
    EXPECT_EQ(presenter->state().title, "Dance");
}

} // namespace
} // namespace orvo::testing
