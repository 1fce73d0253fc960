// The gallery picker and the upload preview: the two screens between an accepted join and the
// upload, with a recording opener in place of the competition screens.
#include "../shortvideo/ShortVideoFixtures.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Upload/PopupPreviewUpload.hpp"
#include "Classes/CustomView/CustomDialogViewController.hpp"
#include "Classes/CustomView/DialogNibs.hpp"
#include "Classes/UGC/Upload/UploadGalery/GaleryCollectionViewCell.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/AppServiceFixture.hpp"

#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/media/MediaConditions.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The competition screen as the picker and the preview see it.
class RecordingOpener : public platform::UIViewController,
                        public UploadGaleryProtocol,
                        public UploadPreviewProtocol {
public:
    RecordingOpener() : platform::UIViewController("") {}
    void didPickNoVideo() override { ++noVideo; }
    // Stores plain values, and notes at the moment of the call whether this controller still
    // presents anything. A check made after the call could not tell if the picker had already gone
    // by then.
    void didSelectGaleryVideo(const platform::URL& fileURL, platform::CMTime duration) override {
        // Called only once the picker is gone.
        picked.push_back(
            {fileURL.absoluteString(), duration.seconds(), presentedViewController() == nullptr});
    }
    // Keeps the title as it came, so tests can see that it was not trimmed.
    void didConfirmUpload(const platform::URL& fileURL, const std::string& title) override {
        confirmed.push_back({fileURL.absoluteString(), title, presentedViewController() == nullptr});
    }
    struct Pick {
        std::string file;
        double seconds;
        bool afterDismissal;
    };
    struct Confirmation {
        std::string file;
        std::string title;
        bool afterDismissal;
    };
    int noVideo = 0;
    std::vector<Pick> picked;
    std::vector<Confirmation> confirmed;
};

// Puts the recording opener in a visible window as the screen from which the picker and the
// preview are presented. Gallery tests call useLibrary() before openGallery(); the preview needs
// no library, only an address and a length.
class UploadPathTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        registerDialogNibs();
        opener = std::make_shared<RecordingOpener>();
        window = std::make_shared<platform::UIWindow>();
        window->setRootViewController(opener);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        // The photo library and the media conditions are shared by the whole process, so a library
        // folder, permission or asset length set by one test is cleared before the next.
        platform::PHPhotoLibrary::reset();
        platform::MediaConditions::current().reset();
        support::AppServiceFixture::TearDown();
    }

    // A library of the given videos (name, length in seconds, day of December) and one photo.
    void useLibrary(const std::vector<std::tuple<std::string, double, int>>& videos) {
        const auto folder = sandbox() / "library";
        std::filesystem::create_directories(folder);
        // The list is left open here so that each video can add itself with a leading comma; the
        // closing bracket comes when the file is written. The photo is dated 31 December, later
        // than the videos the tests use, so it would come first if photos were listed.
        std::string listing =
            R"([{"file": "photo.png", "mediaType": "image", "creationDate": "2026-12-31T00:00:00Z"})";
        for (const auto& [name, seconds, day] : videos) {
            // The file holds only its own name. The length comes from the listing, so no real
            // video is needed. Names go into the JSON unescaped and must not contain quotes or
            // backslashes.
            std::ofstream(folder / name) << name;
            char date[32];
            // Two digits keep the date well formed: day 3 becomes 2026-12-03. The text takes 20
            // characters and its end mark, which fits in 32.
            std::snprintf(date, sizeof date, "2026-12-%02dT10:00:00Z", day);
            listing += R"(, {"file": ")" + name + R"(", "mediaType": "video", "creationDate": ")" + date +
                       R"(", "duration": )" + std::to_string(seconds) + "}";
        }
        std::ofstream(folder / "photo.png") << "not a picture";
        // The temporary stream is closed at the end of this statement, so the listing is complete
        // on disk before the library is pointed at the folder.
        std::ofstream(folder / "library.json") << listing + "]";
        platform::PHPhotoLibrary::setLibraryFolder(folder);
        // Permission is granted by default. A test about asking for it has to set the status again
        // after this call.
        platform::PHPhotoLibrary::setAuthorizationStatus(platform::PHAuthorizationStatus::authorized);
    }

    // Presents the picker with the opener as its delegate, then runs the loop for half a second so
    // that the permission answer and the list are in place when the caller looks.
    std::shared_ptr<UploadGaleryViewController> openGallery() {
        auto gallery = ModuleBuilder::createUploadGaleryModule();
        gallery->delegate = opener.get();
        opener->present(gallery, false);
        platform::CATransaction::flush();
        loop().advance(0.5);
        return gallery;
    }

    // Does not advance the loop, so a caller that measures playback starts counting from the
    // presentation.
    std::shared_ptr<UploadPreviewViewController> openPreview(const std::string& file, double seconds) {
        auto preview =
            ModuleBuilder::createUploadPreviewModule(file, platform::CMTime::makeWithSeconds(seconds));
        preview->setDelegate(opener.get());
        opener->present(preview, false);
        platform::CATransaction::flush();
        return preview;
    }

    // One entry per item, in item order. An entry is null when the collection view has no cell for
    // it or the cell is of another class, so callers check before use. The cells stay owned by the
    // collection view.
    std::vector<GaleryCollectionViewCell*> cells(UploadGaleryViewController& gallery) {
        std::vector<GaleryCollectionViewCell*> found;
        for (int item = 0; item < gallery.numberOfItems(*gallery.galeryCollectionView, 0); ++item)
            found.push_back(dynamic_cast<GaleryCollectionViewCell*>(
                gallery.galeryCollectionView->cellForItem(platform::IndexPath::forItem(item, 0))));
        return found;
    }

    // Null when the screen presents nothing and also when it presents something other than an
    // alert.
    std::shared_ptr<platform::UIAlertController> alert(platform::UIViewController& screen) {
        return std::dynamic_pointer_cast<platform::UIAlertController>(screen.presentedViewController());
    }

    void signIn() { testing::writeSignedInProfile(); }

    std::shared_ptr<RecordingOpener> opener;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(UploadPathTest, TheGalleryListsVideosNewestFirstWithTheirLengths) {
    // The days are 1, 3 and 2, so neither the given order nor its reverse passes for newest first.
    useLibrary({{"five.mp4", 5, 1}, {"long.mp4", 4500, 3}, {"almost.mp4", 61.9, 2}});
    auto gallery = openGallery();
    ASSERT_EQ(gallery->fetchResult.count(), 3u); // the photo is not listed
    auto shown = cells(*gallery);
    ASSERT_EQ(shown.size(), 3u);
    std::vector<std::string> order;
    for (auto* cell : shown) {
        ASSERT_NE(cell, nullptr);
        order.push_back(cell->assetIdentifier);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"long.mp4", "almost.mp4", "five.mp4"}));
    // A cell's length is filled in by later work on the loop, so the labels are read only after
    // this.
    loop().advance(0.2);
    std::vector<std::string> lengths;
    for (auto* cell : shown)
        lengths.push_back(cell->durationVideoLabel->text());
    // Minutes don't roll over into hours, so 4500 seconds read 75:00. Fractions are dropped, so
    // 61.9 seconds read 01:01 and not 01:02.
    EXPECT_EQ(lengths, (std::vector<std::string>{"75:00", "01:01", "00:05"}));
    const auto size = gallery->sizeForItem(*gallery->galeryCollectionView, {0, 0});
    ASSERT_TRUE(size);
    // Thirty points are set aside and the rest is shared by three cells. A view 330 wide gives
    // cells 100 wide and, divided by 1.2, about 83.3 high.
    EXPECT_DOUBLE_EQ(size->width, (gallery->galeryCollectionView->bounds().size.width - 30) / 3);
    EXPECT_DOUBLE_EQ(size->height, size->width / 1.2);
    EXPECT_EQ(shown[2]->frame().origin.x > shown[1]->frame().origin.x, true); // three a row
}

TEST_F(UploadPathTest, AGalleryOpenedBeforeAnyoneAskedAsksForTheLibrary) {
    useLibrary({{"clip.mp4", 75, 1}});
    // Has to follow useLibrary(), which grants access. The status checked below can then only have
    // changed because the gallery asked.
    platform::PHPhotoLibrary::setAuthorizationStatus(platform::PHAuthorizationStatus::notDetermined);
    auto gallery = openGallery();
    EXPECT_EQ(platform::PHPhotoLibrary::authorizationStatus(), platform::PHAuthorizationStatus::authorized);
    EXPECT_EQ(gallery->fetchResult.count(), 1u);
}

TEST_F(UploadPathTest, ALengthLandsOnlyOnACellStillShowingItsVideo) {
    useLibrary({{"five.mp4", 5, 1}});
    auto gallery = openGallery();
    loop().advance(0.2);
    // Asks the gallery directly for a cell, which sets off another length lookup for five.mp4. The
    // loop doesn't run until the cell has been given its new identifier, so the answer arrives too
    // late.
    auto cell = std::dynamic_pointer_cast<GaleryCollectionViewCell>(
        gallery->cellForItem(*gallery->galeryCollectionView, {0, 0}));
    ASSERT_TRUE(cell);
    cell->prepareForReuse();
    cell->assetIdentifier = "another.mp4"; // reused for another video before the length came
    loop().advance(0.2);
    // Empty means that the late length was dropped and did not land on the cell that now stands
    // for another video.
    EXPECT_EQ(cell->durationVideoLabel->text(), "");
}

TEST_F(UploadPathTest, OnlyAVideoOfAMinuteAfterRoundingIsTaken) {
    struct Case {
        double seconds;
        bool taken;
    };
    // The length is rounded to whole seconds before the check: 59.4 becomes 59 and is refused,
    // 59.5 becomes 60 and is taken. 3630 seconds are one hour, no minutes and thirty seconds, so a
    // check that looked only at the minutes part would refuse them.
    const std::vector<Case> cases = {{59.4, false}, {59.5, true}, {60, true}, {3630, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        useLibrary({{"clip.mp4", c.seconds, 1}});
        // The opener serves all rounds, so picks from earlier ones are cleared.
        opener->picked.clear();
        auto gallery = openGallery();
        gallery->didSelectItem(*gallery->galeryCollectionView, {0, 0});
        loop().advance(0.5);
        if (c.taken) {
            EXPECT_EQ(opener->presentedViewController(), nullptr);
            ASSERT_EQ(opener->picked.size(), 1u);
            EXPECT_TRUE(opener->picked[0].afterDismissal);
            // Rounding only decides whether the video is taken; the opener gets the exact length,
            // such as 59.5.
            EXPECT_DOUBLE_EQ(opener->picked[0].seconds, c.seconds);
            EXPECT_EQ(opener->picked[0].file.substr(0, 8), "file:///");
        } else {
            // After a refusal the gallery stays open and presents the alert itself, so the alert
            // is looked for on the gallery and not on the opener.
            EXPECT_EQ(opener->presentedViewController(), gallery);
            EXPECT_TRUE(opener->picked.empty());
            auto refusal = alert(*gallery);
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->title(), "Upload Video");
            EXPECT_EQ(refusal->message(), "Video should be longer than one minute");
            ASSERT_EQ(refusal->actions().size(), 1u);
            EXPECT_EQ(refusal->actions()[0]->title(), "OK");
            // Takes down the gallery with its alert, so that the next round can present a new one.
            opener->dismiss(false);
        }
    }
}

TEST_F(UploadPathTest, ClosingTheGalleryHandsNothingBack) {
    useLibrary({{"clip.mp4", 75, 1}});
    auto gallery = openGallery();
    // The clip lasts 75 seconds and would be accepted, so an empty record comes from closing and
    // not from a refusal.
    gallery->closeButton->sendActions(platform::touchUpInside);
    loop().advance(0.5);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_TRUE(opener->picked.empty());
}

TEST_F(UploadPathTest, TheUploadButtonChecksSignInAndTitleThenHandsTheVideoBack) {
    struct Case {
        std::string name;
        bool signedIn;
        std::string title;
        bool handedBack;
        bool prompt;
        std::string alertMessage;
    };
    // Each refused case fails one check only: the signed-out one has a title, and the one without
    // a title is signed in. Three spaces count as a title and are handed back as typed.
    const std::vector<Case> cases = {
        {"signed out", false, "Dance", false, true, ""},
        {"no title", true, "", false, false, "Video title not found"},
        {"spaces are a title", true, "   ", true, false, ""},
        {"a title", true, "My dance", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rounds may have written a profile, so each starts signed out.
        ProfileStore::remove();
        if (c.signedIn)
            signIn();
        opener->confirmed.clear();
        auto preview = openPreview("file:///tmp/clip.mov", 75);
        preview->outlets().descriptionTypeTextView->setText(c.title);
        preview->outlets().uploadButton->sendActions(platform::touchUpInside);
        loop().advance(0.5);
        bool prompt = false;
        // The sign-in prompt is added as a child controller and not presented. That is why alert()
        // finds nothing in the signed-out case.
        for (const auto& child : preview->children())
            prompt = prompt || std::dynamic_pointer_cast<CustomDialogViewController>(child) != nullptr;
        EXPECT_EQ(prompt, c.prompt);
        if (c.handedBack) {
            ASSERT_EQ(opener->confirmed.size(), 1u);
            EXPECT_EQ(opener->confirmed[0].file, "file:///tmp/clip.mov");
            EXPECT_EQ(opener->confirmed[0].title, c.title);
            EXPECT_TRUE(opener->confirmed[0].afterDismissal);
            // The preview lets go of its video when it hands it over; the player itself is still
            // there.
            EXPECT_EQ(preview->player()->currentItem(), nullptr);
        } else {
            EXPECT_TRUE(opener->confirmed.empty());
            EXPECT_EQ(opener->presentedViewController(), preview);
            auto shown = alert(*preview);
            // No alert counts as an empty message, which is what the signed-out case expects.
            EXPECT_EQ(shown ? shown->message() : std::string(), c.alertMessage);
            opener->dismiss(false);
        }
    }
}

TEST_F(UploadPathTest, OnlyTheEndOfItsOwnVideoUploads) {
    // Signed in and with a title set below, so that only the question of whose video ended decides
    // about the upload.
    signIn();
    auto preview = openPreview("file:///tmp/clip.mov", 75);
    preview->outlets().descriptionTypeTextView->setText("Dance");
    platform::AVPlayer other(*platform::URL::parse("file:///tmp/other.mov"));
    // Another player reaching its end must not be taken for the preview's own. The half second
    // after it gives a wrong upload time to show.
    other.simulatePlayToEnd();
    loop().advance(0.5);
    EXPECT_TRUE(opener->confirmed.empty());
    preview->player()->simulatePlayToEnd();
    loop().advance(0.5);
    ASSERT_EQ(opener->confirmed.size(), 1u);
    EXPECT_EQ(opener->confirmed[0].title, "Dance");
}

TEST_F(UploadPathTest, TheSliderAndTimesFollowThePlayback) {
    auto shortPreview = openPreview("file:///tmp/short.mov", 0.5);
    // Half a second of video still gives the slider a range of one second.
    EXPECT_FLOAT_EQ(shortPreview->outlets().uploadSliderView->maximumValue(), 1.0f);
    opener->dismiss(false);

    const auto file = sandbox() / "clip.mov";
    std::ofstream(file) << "clip";
    const std::string address = "file://" + file.string();
    // Set before the preview opens, so the asset and the length handed to the preview agree on
    // 75.9 seconds.
    platform::MediaConditions::current().setAssetDuration(address, platform::CMTime::makeWithSeconds(75.9));
    auto preview = openPreview(address, 75.9);
    // The label drops the fraction and shows 1 minute 15, while the slider keeps the full 75.9 as
    // its end.
    EXPECT_EQ(preview->outlets().totalDurationLabel->text(), "00:01:15");
    EXPECT_FLOAT_EQ(preview->outlets().uploadSliderView->maximumValue(), 75.9f);
    // Playback stands at about 3.7 seconds, but the label and the slider move in whole seconds and
    // show 3.
    loop().advance(3.7);
    EXPECT_EQ(preview->outlets().startDurationLabel->text(), "00:00:03");
    EXPECT_FLOAT_EQ(preview->outlets().uploadSliderView->value(), 3.0f);
    // Sliding to 12.7 seeks to 12, because the fraction is dropped. The tolerance of 0.05 leaves
    // room for the hundredth of a second played since.
    preview->outlets().uploadSliderView->simulateSlide(12.7f);
    loop().advance(0.01);
    EXPECT_NEAR(preview->player()->currentTime().seconds(), 12.0, 0.05);
}

TEST_F(UploadPathTest, TheTitleEditorShowsWhatWasTyped) {
    auto preview = openPreview("file:///tmp/clip.mov", 75);
    // Kept so that closing the editor with nothing typed can be shown to leave the label as it
    // was.
    const std::string before = preview->outlets().contentDescriptionLabel->text();
    preview->outlets().openDescriptionButton->sendActions(platform::touchUpInside);
    EXPECT_FALSE(preview->outlets().descriptionTypeView->isHidden());
    EXPECT_TRUE(preview->outlets().addTextLabel->isHidden());
    preview->outlets().sendDescriptionButton->sendActions(platform::touchUpInside); // nothing typed
    EXPECT_TRUE(preview->outlets().descriptionTypeView->isHidden());
    EXPECT_EQ(preview->outlets().contentDescriptionLabel->text(), before);

    // The second opening goes the whole way: the typed text replaces the label, and the hint that
    // was hidden while the editor was open comes back.
    preview->outlets().openDescriptionButton->sendActions(platform::touchUpInside);
    preview->outlets().descriptionTypeTextView->setText("Night moves");
    preview->outlets().sendDescriptionButton->sendActions(platform::touchUpInside);
    EXPECT_EQ(preview->outlets().contentDescriptionLabel->text(), "Night moves");
    EXPECT_FALSE(preview->outlets().addTextLabel->isHidden());
}

TEST_F(UploadPathTest, ClosingThePreviewAsksFirstAndHandsNothingBack) {
    // With a sign-in and a title an upload would be possible, so an empty record at the end is due
    // to closing.
    signIn();
    auto preview = openPreview("file:///tmp/clip.mov", 75);
    preview->outlets().descriptionTypeTextView->setText("Dance");
    preview->outlets().closeButton->sendActions(platform::touchUpInside);
    loop().advance(0.1);
    ASSERT_TRUE(preview->closeQuestion());
    // The question's own close button means staying: the preview remains and plays on at normal
    // speed.
    preview->closeQuestion()->closeButton->sendActions(platform::touchUpInside);
    loop().advance(0.6);
    EXPECT_EQ(opener->presentedViewController(), preview);
    EXPECT_EQ(preview->player()->rate(), 1.0);

    preview->outlets().closeButton->sendActions(platform::touchUpInside);
    loop().advance(0.1);
    // The end button confirms. The preview goes, and its player is dropped altogether, whereas
    // after an upload the player remains without an item.
    preview->closeQuestion()->endButton->sendActions(platform::touchUpInside);
    loop().advance(0.6);
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_EQ(preview->player(), nullptr);
    EXPECT_TRUE(opener->confirmed.empty());
}

} // namespace
} // namespace orvo
