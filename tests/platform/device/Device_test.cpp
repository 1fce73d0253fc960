/*
 * Runs the photo picker, photo library, camera, torch and image codec against fixture pictures and
 * pictures computed in code. The device tests share a fixture that resets the process-wide run
 * loop, library and camera, since one test changes permission or availability that the next relies
 * on. Results that come through callbacks are checked after the main run loop has been turned. The
 * codec tests need none of that state: they pass bytes through encode, decode and transcode and
 * compare the pixels.
 */
#include "platform/device/AVCaptureSession.hpp"
#include "platform/device/ImageCodec.hpp"
#include "platform/device/ImageRepresentation.hpp"
#include "platform/device/PHImageManager.hpp"
#include "platform/device/PHPhotoLibrary.hpp"
#include "platform/device/PNGFromJPEG.hpp"
#include "platform/device/PhotoPicking.hpp"
#include "platform/device/QRCodeReader.hpp"
#include "platform/foundation/Base64.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/ViewRenderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {

// Binary mode keeps the picture's bytes unchanged. A file that cannot be opened yields an empty
// string, which the decoder refuses, so a missing fixture shows up as a failed decode in the
// caller.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Red grows with x and green with y, while blue and alpha stay fixed, so a swapped axis or channel
// changes the bytes. Integer division keeps the ramp below 255: at width 40 the last column is 39
// * 255 / 40 = 248.
Bitmap gradient(int width, int height) {
    Bitmap bitmap{width, height, {}};
    // Rows are appended top to bottom, four bytes a pixel, so pixel (x, y) starts at byte (y *
    // width + x) * 4.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                                   static_cast<std::uint8_t>(y * 255 / height), 128, 255});
        }
    }
    return bitmap;
}

// A gradient with grain, so that the rough JPEG's blocks and its chroma differ from pixel to pixel.
Bitmap grainyGradient(int width, int height) {
    Bitmap bitmap = gradient(width, height);
    // A fixed seed gives the same grain on each run, so a failure can be repeated.
    std::uint32_t seed = 11;
    for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Every fourth byte is alpha and stays 255, because a JPEG carries no transparency to
        // compare with.
        if (i % 4 != 3) {
            // The shift keeps the top five bits, a grain of 0 to 31. The sum may wrap in a byte,
            // 250 + 31 becoming 25, which only makes the picture rougher.
            bitmap.rgba[i] = static_cast<std::uint8_t>(bitmap.rgba[i] + (seed >> 27));
        }
    }
    return bitmap;
}

// Gives each device test the same start: a reset loop on the virtual clock, a reset library and
// camera, and no recorded sounds.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::main().reset();
        RunLoop::main().useVirtualClock();
        PHPhotoLibrary::reset();
        AVCaptureDevice::reset();
        // The list is cleared in place, so a test can compare it with exactly the sounds it played
        // itself.
        playedSystemSounds().clear();
    }
    // Callbacks here capture locals of the test body, which are gone by now, so the loop is reset
    // once more.
    void TearDown() override { RunLoop::main().reset(); }

    // The scan pictures lie beside the library folder, one level up, not among the photos in it.
    static std::filesystem::path qrFixture() {
        return PHPhotoLibrary::libraryFolder().parent_path() / "qr-promo.png";
    }
};

// Keeps a copy of each result in order of arrival, so a refused pick can be recognised by the
// count staying the same.
struct PickRecorder : UIImagePickerControllerDelegate {
    std::vector<UIImagePickerResult> picks;
    void didFinishPicking(UIImagePickerController&, const UIImagePickerResult& result) override {
        picks.push_back(result);
    }
};

TEST_F(DeviceTest, APickedLibraryPhotoArrivesAsThePictureItIs) {
    auto picker = std::make_shared<UIImagePickerController>();
    PickRecorder delegate;
    picker->setDelegate(&delegate);

    // The call returns an error-like value that is false on success, hence EXPECT_FALSE for a pick
    // that works and EXPECT_TRUE for the refusals below.
    EXPECT_FALSE(pickPhoto(*picker, "sunset.png"));
    ASSERT_EQ(delegate.picks.size(), 1u);
    const auto& image = delegate.picks[0].originalImage;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 48);
    EXPECT_EQ(image->size().height, 32);
    Bitmap pixels = bitmapOf(*image);
    EXPECT_EQ((std::vector<std::uint8_t>(pixels.rgba.begin(), pixels.rgba.begin() + 4)),
              (std::vector<std::uint8_t>{200, 30, 40, 255}));

    EXPECT_FALSE(delegate.picks[0].editedImage) << "nothing to edit in a picker that allows no editing";

    // An image view draws the picture itself, not a placeholder with its name.
    auto shown = std::make_shared<UIImageView>(CGRect{0, 0, 48, 32});
    shown->setImage(image);
    RenderResult drawn = ViewRenderer(CGSize{48, 32}).render(*shown);
    ASSERT_TRUE(drawn.ok()) << drawn.error;
    auto screenshot = ImageCodec::decode(std::string(drawn.png.begin(), drawn.png.end()));
    ASSERT_TRUE(screenshot);
    // Row 16, column 24 of a picture 48 wide: (16 * 48 + 24) * 4 = 3168. The same offset serves
    // both bitmaps because view, canvas and picture are all 48 by 32.
    const std::size_t middle = (16 * 48 + 24) * 4;
    EXPECT_EQ(
        (std::vector<std::uint8_t>(screenshot->rgba.begin() + middle, screenshot->rgba.begin() + middle + 4)),
        (std::vector<std::uint8_t>(pixels.rgba.begin() + middle, pixels.rgba.begin() + middle + 4)));

    // A name that is not there, a video, and a name with a path in it, refused although it ends in
    // the picture just picked. None of them may reach the delegate.
    for (const char* refused : {"missing.png", "clip-long.mp4", "../library/sunset.png"}) {
        EXPECT_TRUE(pickPhoto(*picker, refused)) << refused;
    }
    EXPECT_EQ(delegate.picks.size(), 1u);

    // With editing allowed the result carries an edited image too. Nothing was changed, so it must
    // equal the original image handle.
    picker->setAllowsEditing(true);
    EXPECT_FALSE(pickPhoto(*picker, "sunset.png"));
    ASSERT_EQ(delegate.picks.size(), 2u);
    EXPECT_EQ(delegate.picks[1].editedImage, delegate.picks[1].originalImage) << "the edit accepted as it is";
}

TEST_F(DeviceTest, TheLibraryIsReadOnlyWithPermission) {
    std::vector<PHAuthorizationStatus> answers;
    // Sets in advance what the user will answer to the permission prompt; the loop is then turned
    // once before the recorded answer is checked.
    PHPhotoLibrary::setUserAnswer(PHAuthorizationStatus::denied);
    PHPhotoLibrary::requestAuthorization([&](PHAuthorizationStatus status) { answers.push_back(status); });
    RunLoop::main().runOnce(0);
    ASSERT_EQ(answers, std::vector<PHAuthorizationStatus>{PHAuthorizationStatus::denied});
    // False asks for descending creation dates. Without permission the same query returns an empty
    // result, not a failure.
    PHFetchOptions videosNewestFirst{{{"creationDate", false}}, PHAssetMediaType::video};
    EXPECT_EQ(PHAsset::fetchAssets(videosNewestFirst).count(), 0u);

    PHPhotoLibrary::setAuthorizationStatus(PHAuthorizationStatus::authorized);
    auto videos = PHAsset::fetchAssets(videosNewestFirst);
    ASSERT_EQ(videos.count(), 4u);
    EXPECT_EQ(videos.objectAtIndex(0).localIdentifier, "clip-short.mp4");
    EXPECT_EQ(videos.objectAtIndex(1).localIdentifier, "clip-long.mp4");
    // Empty options filter nothing, so the four videos and the three other assets all count.
    EXPECT_EQ(PHAsset::fetchAssets({}).count(), 7u);

    std::vector<AVURLAsset> files;
    // Two requests but one delivery: the second asks for a photo as a video, and its handler must
    // still be silent after the loop has turned.
    PHImageManager::defaultManager().requestAVAsset(videos.objectAtIndex(1), {},
                                                    [&](const AVURLAsset& file) { files.push_back(file); });
    PHImageManager::defaultManager().requestAVAsset(*PHPhotoLibrary::asset("sunset.png"), {},
                                                    [&](const AVURLAsset& file) { files.push_back(file); });
    RunLoop::main().runOnce(0);
    ASSERT_EQ(files.size(), 1u) << "a photo is never delivered as a video";
    EXPECT_DOUBLE_EQ(files[0].duration, 75.5);
    EXPECT_TRUE(files[0].url.starts_with("file://"));
    EXPECT_TRUE(files[0].url.ends_with("/clip-long.mp4"));
}

TEST_F(DeviceTest, TheCameraReadsTheQRCodeOfAFixturePicture) {
    auto picture = ImageCodec::decode(readFile(qrFixture()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(readQRCodes(*picture),
              std::vector<std::string>{"https://www.orvo.example/promo?code=ORVO-2026"});
    // A picture without a code gives an empty list, not an error.
    EXPECT_TRUE(readQRCodes(gradient(64, 64)).empty());

    struct Reader : AVCaptureMetadataOutputObjectsDelegate {
        std::vector<std::string> texts;
        void
        didOutputMetadataObjects(AVCaptureMetadataOutput&,
                                 const std::vector<AVMetadataMachineReadableCodeObject>& objects) override {
            for (const auto& object : objects) {
                texts.push_back(object.stringValue);
            }
        }
    } reader;
    auto session = std::make_shared<AVCaptureSession>();
    AVCaptureDeviceInput input{AVCaptureDevice::defaultVideoDevice()};
    ASSERT_TRUE(session->canAddInput(input));
    session->addInput(input);
    auto output = std::make_shared<AVCaptureMetadataOutput>();
    session->addOutput(output);
    output->setMetadataObjectsDelegate(&reader);

    // The session now has input, output and delegate, but the output has no object type yet. A
    // frame is read only while the session runs and a type is set, and the next calls withhold one
    // condition at a time.
    session->startRunning();
    EXPECT_TRUE(session->showFrame(*picture).empty()) << "the output reads no type until told to";
    output->setMetadataObjectTypes({AVMetadataObjectTypeQRCode});
    session->stopRunning();
    EXPECT_TRUE(session->showFrame(*picture).empty()) << "a stopped session sees nothing";
    session->startRunning();
    EXPECT_EQ(session->showFrame(*picture).size(), 1u);
    RunLoop::main().runOnce(0);
    // The loop turns only after all three frames, so a single text also shows that the first two
    // queued nothing for the delegate.
    EXPECT_EQ(reader.texts, std::vector<std::string>{"https://www.orvo.example/promo?code=ORVO-2026"});

    AVCaptureDevice::setCameraAvailable(false);
    EXPECT_EQ(AVCaptureDevice::defaultVideoDevice(), nullptr);
    AudioServicesPlaySystemSound(kSystemSoundIDVibrate);
    EXPECT_EQ(playedSystemSounds(), std::vector<unsigned>{4095});
}

// The output searches only its rectangle of interest; the preview layer converts one of its own
// rectangles by its bounds (the picture fills the layer).
TEST_F(DeviceTest, TheCameraReadsOnlyCodesInsideTheRectangleOfInterest) {
    const auto folder = qrFixture().parent_path();
    auto topLeft = ImageCodec::decode(readFile(folder / "scan-top-left.png"));
    auto bottomRight = ImageCodec::decode(readFile(folder / "scan-bottom-right.png"));
    ASSERT_TRUE(topLeft && bottomRight);

    auto session = std::make_shared<AVCaptureSession>();
    session->addInput({AVCaptureDevice::defaultVideoDevice()});
    auto output = std::make_shared<AVCaptureMetadataOutput>();
    session->addOutput(output);
    output->setMetadataObjectTypes({AVMetadataObjectTypeQRCode});
    session->startRunning();
    // Shows that the bottom-right code is readable, so that its absence further down can be put
    // down to the rectangle alone.
    EXPECT_EQ(session->showFrame(*bottomRight).size(), 1u) << "the whole frame by default";

    AVCaptureVideoPreviewLayer preview(session);
    preview.setBounds({0, 0, 400, 400});
    // The layer's points become fractions of the frame: 200 of 400 is 0.5 on each axis, the
    // top-left quarter.
    const CGRect unit = preview.metadataOutputRectOfInterestForRect({0, 0, 200, 200});
    EXPECT_EQ(unit, (CGRect{0, 0, 0.5, 0.5}));
    output->setRectOfInterest(unit);
    ASSERT_EQ(session->showFrame(*topLeft).size(), 1u);
    EXPECT_EQ(session->showFrame(*topLeft).front().stringValue, "ORVO-SCAN-2026");
    EXPECT_TRUE(session->showFrame(*bottomRight).empty());
    // The rectangle is measured in fractions from 0 to 1, so one starting at 2 lies wholly outside
    // the frame.
    output->setRectOfInterest({2, 2, 1, 1});
    EXPECT_TRUE(session->showFrame(*topLeft).empty()) << "a rectangle outside the frame reads nothing";
    RunLoop::main().runOnce(0);
}

TEST_F(DeviceTest, TheTorchChangesOnlyUnderTheConfigurationLock) {
    auto camera = AVCaptureDevice::defaultVideoDevice();
    // These calls return a true value when refused. Without the lock the torch stays as it was; a
    // lock that is granted returns false.
    EXPECT_TRUE(camera->setTorchModeOn(1.0));
    ASSERT_TRUE(camera->lockForConfiguration());
    EXPECT_FALSE(camera->lockForConfiguration());
    EXPECT_FALSE(camera->setTorchModeOn(1.0));
    EXPECT_EQ(camera->torchMode(), AVCaptureTorchMode::on);
    // Switching off needs the lock as well, and the mode holds after the unlock.
    EXPECT_FALSE(camera->setTorchMode(AVCaptureTorchMode::off));
    camera->unlockForConfiguration();
    EXPECT_EQ(camera->torchMode(), AVCaptureTorchMode::off);
}

TEST(ImageCodec, PicturesRoundTrip) {
    Bitmap original = gradient(40, 24);
    auto png = ImageCodec::encodePNG(original);
    ASSERT_TRUE(png);
    // PNG is lossless, so the pixels must match exactly, while the JPEG below is allowed a
    // difference.
    EXPECT_EQ(ImageCodec::decode(*png), original);

    auto fine = ImageCodec::encodeJPEG(original, 0.95);
    auto rough = ImageCodec::encodeJPEG(original, 0.1);
    ASSERT_TRUE(fine && rough);
    EXPECT_LT(rough->size(), fine->size());
    auto decoded = ImageCodec::decode(*fine);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->rgba.size(), original.rgba.size());
    for (std::size_t i = 0; i < original.rgba.size(); ++i) {
        // A smooth gradient at high quality may stray by at most 12 of 255 in a byte.
        ASSERT_NEAR(decoded->rgba[i], original.rgba[i], 12) << "byte " << i;
    }

    for (const std::string& broken :
         {std::string(), std::string("GIF89a"), png->substr(0, png->size() / 2), fine->substr(0, 20)}) {
        EXPECT_FALSE(ImageCodec::decode(broken));
    }
    // Two by two pixels need 16 bytes and only three are given, so the encoder must refuse rather
    // than read past them.
    EXPECT_FALSE(ImageCodec::encodePNG(Bitmap{2, 2, {1, 2, 3}}));
}

// The transcoder hands the PNG encoder a strip of rows at a time: sizes below, at and across a
// strip's height, odd sizes that the JPEG's halved chroma does not divide, one pixel.
TEST(ImageCodec, AJPEGBecomesThePNGOfItsDecodedPixels) {
    struct Case {
        int width;
        int height;
    };
    for (const Case size :
         {Case{1, 1}, Case{97, 61}, Case{16, 16}, Case{33, 17}, Case{640, 3}, Case{3, 200}}) {
        for (double quality : {0.1, 0.9}) {
            const auto jpeg = ImageCodec::encodeJPEG(grainyGradient(size.width, size.height), quality);
            ASSERT_TRUE(jpeg);
            const auto pixels = ImageCodec::decode(*jpeg);
            ASSERT_TRUE(pixels);
            // The PNG is compared with what decode makes of the same JPEG, not with the grainy
            // original, because the JPEG has already lost detail.
            const auto reply = ImageCodec::pngFromJPEG(*jpeg);
            EXPECT_TRUE(reply.decoded) << size.width << "x" << size.height;
            // The decoded picture's pixels, in a PNG without an alpha channel (colour type 2).
            ASSERT_TRUE(reply.png) << size.width << "x" << size.height;
            // The colour type is byte 25 of a PNG: 8 bytes of signature, 8 of chunk length and
            // name, 8 of width and height, then one of bit depth.
            ASSERT_GT(reply.png->size(), 25u);
            EXPECT_EQ((*reply.png)[25], '\x02') << size.width << "x" << size.height;
            EXPECT_EQ(ImageCodec::decode(*reply.png), pixels) << size.width << "x" << size.height;
        }
    }
}

// Whatever decode refuses is not transcoded either (nothing, not a picture, a cut-off or damaged
// file, one larger than the decoder takes), nor is a picture that is not a JPEG.
TEST(ImageCodec, AJPEGThatDoesNotDecodeIsNotTranscoded) {
    const std::string jpeg = ImageCodec::encodeJPEG(grainyGradient(64, 48), 0.5).value_or("");
    ASSERT_FALSE(jpeg.empty());
    std::string huge = jpeg;
    // Finds the baseline frame header. Two bytes of marker, two of length and one of precision
    // come before the height, hence the offset of 5; 0x1F40 is 8000 and 0x1770 is 6000.
    const auto frame = huge.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The frame header's height and width: 8000 x 6000.
    huge.replace(frame + 5, 4, std::string("\x1F\x40\x17\x70", 4));
    // Cut and damaged inside the picture's data, past the tables, where the decoder only warns.
    const auto scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    // Halfway between the start of the scan and the end of the file, so the headers and tables
    // before it stay whole.
    const std::size_t middle = scan + (jpeg.size() - scan) / 2;
    std::string damaged = jpeg;
    damaged.replace(middle, 16, std::string(16, '\xFF'));
    for (const std::string& broken :
         {std::string(), std::string("GIF89a"), jpeg.substr(0, 20), jpeg.substr(0, middle), damaged, huge}) {
        EXPECT_FALSE(ImageCodec::decode(broken)) << broken.size();
        const auto reply = ImageCodec::pngFromJPEG(broken);
        EXPECT_FALSE(reply.decoded) << broken.size();
        EXPECT_FALSE(reply.png) << broken.size();
    }
    // This PNG is a valid picture that decode would accept, yet the transcoder takes JPEG only.
    EXPECT_FALSE(ImageCodec::pngFromJPEG(ImageCodec::encodePNG(gradient(4, 4)).value_or("")).decoded);
}

TEST(ImageCodec, APickedPictureBecomesTheWebReply) {
    // JPEG at quality 0.1, decoded again, then PNG as base64 in lines of 64.
    auto image = makeImage(gradient(30, 30), "picked");
    auto jpeg = jpegData(*image, 0.1);
    ASSERT_TRUE(jpeg);
    auto again = imageWithData(*jpeg);
    ASSERT_TRUE(again);
    auto png = pngData(*again);
    ASSERT_TRUE(png);
    // The first line break must stand right after 64 characters, and decoding with breaks skipped
    // must give back the same PNG bytes.
    std::string text = base64Encode(*png, 64);
    EXPECT_EQ(text.find("\r\n"), 64u);
    EXPECT_EQ(base64Decode(text, Base64LineBreaks::skipped), *png);
}

} // namespace
