/*
 * Walks a profile editor's photo choice from the source sheet through the gallery picker to the
 * picture handed back, and checks the bytes made for upload. The fixture's SetUp leaves the sheet
 * open, so a test first calls openGallery and then picks or cancels on the picker it returns. The
 * upload step is called directly and does not depend on the sheet.
 */
#include "Classes/CustomView/ProfilePhotoPick.hpp"

#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIImagePickerController.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvo::testing {
namespace {

// A profile editor that keeps every photo it is handed.
class Editor : public platform::UIViewController {
public:
    void photoPicked(platform::UIImagePtr image) { picked.push_back(std::move(image)); }
    std::vector<platform::UIImagePtr> picked;
};

class ProfilePhotoPickTest : public support::UIKitFixture {
protected:
    void SetUp() override {
        support::UIKitFixture::SetUp();
        editor = std::make_shared<Editor>();
        show(editor);
        ProfilePhotoPick::start(*editor, &Editor::photoPicked);
    }
    // Chooses the gallery on the sheet; the picker that opens.
    platform::UIImagePickerController* openGallery() {
        auto* sheet = dynamic_cast<platform::UIAlertController*>(editor->presentedViewController().get());
        // Any mismatch gives null, which the tests assert on before going further. The presented
        // controller is read again after the tap, because the picker has then taken the sheet's
        // place.
        if (sheet == nullptr || sheet->title() != "Choose Image" || !sheet->tapAction("Gallery")) {
            return nullptr;
        }
        return dynamic_cast<platform::UIImagePickerController*>(editor->presentedViewController().get());
    }

    std::shared_ptr<Editor> editor;
};

TEST_F(ProfilePhotoPickTest, TheCroppedPictureReachesTheEditorAndUploadsAsJpeg) {
    auto* picker = openGallery();
    ASSERT_NE(picker, nullptr);
    auto cropped = platform::UIImage::make({40, 40}, "cropped", platform::UIColor::white());
    // The picker offers both pictures, and only the 40 by 40 crop may reach the editor, exactly
    // once.
    picker->simulatePick({platform::UIImage::make({300, 200}, "original"), cropped});
    ASSERT_EQ(editor->picked, std::vector<platform::UIImagePtr>{cropped});
    const auto jpeg = ProfilePhotoPick::upload(cropped);
    ASSERT_TRUE(jpeg);
    ASSERT_GE(jpeg->size(), 2u);
    EXPECT_EQ(jpeg->substr(0, 2), std::string("\xFF\xD8")) << "a JPEG stream";
}

TEST_F(ProfilePhotoPickTest, ACancelledPickTellsNothingAndNoPictureUploadsNothing) {
    auto* picker = openGallery();
    ASSERT_NE(picker, nullptr);
    picker->simulateCancel();
    EXPECT_TRUE(editor->picked.empty());
    EXPECT_EQ(ProfilePhotoPick::upload(nullptr), std::nullopt);
}

} // namespace
} // namespace orvo::testing
