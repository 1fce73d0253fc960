/*
 * Walks a fixed table of picture names and sizes and registers those the image lookup cannot find.
 */
#include "Classes/UI/LiveQuiz/QuizImages.hpp"

#include "platform/uikit/UIImage.hpp"

namespace orvo {

void registerQuizImages() {
    const struct {
        const char* name;
        platform::CGSize size;
    } pictures[] = {{"trophy", {160, 160}},
                    {"ic_icon_no_points", {160, 160}},
                    {"img_flag_quiz", {120, 40}},
                    {"ic_error", {32, 32}},
                    {"placeholder_portrait", {160, 90}}};
    for (const auto& picture : pictures) {
        // Looking the name up first leaves a picture that already exists, and its size, untouched.
        if (!platform::UIImage::named(picture.name)) {
            platform::UIImage::registerNamed(picture.name, picture.size);
        }
    }
}

} // namespace orvo
