#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// Side of the round avatars of the comment rows.
inline constexpr double kCommentAvatarSide = 40;

// A one-line label of a comment row.
std::shared_ptr<platform::UILabel> commentLabel(platform::UIFont font, platform::UIColor colour,
                                                const char* identifier);

// The pictures the comment rows show while theirs load.
void registerCommentImages();

} // namespace orvo
