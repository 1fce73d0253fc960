/*
 * Makes the styled labels and the placeholder picture that comment cells share.
 */
#include "Classes/UGC/TalentComments/CommentCellParts.hpp"

#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"

namespace orvo {

std::shared_ptr<platform::UILabel> commentLabel(platform::UIFont font, platform::UIColor colour,
                                                const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(font);
    label->setTextColor(colour);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// May be called by every cell: once the name is found, nothing is registered again. The plain grey
// square has the avatar's side, 40 by 40.
void registerCommentImages() {
    if (!platform::UIImage::named("ic_ugc_profile")) {
        platform::registerFilledNamedImage("ic_ugc_profile", {kCommentAvatarSide, kCommentAvatarSide},
                                           platform::UIColor(0.36, 0.36, 0.36, 1));
    }
}

} // namespace orvo
