#pragma once

#include "platform/uikit/UIViewController.hpp"

namespace orvo {

class LandscapeLargeCollectionCellEntity;

// A tap on a home live-quiz item (content type "quiz"): after the sign-in check of an item that
// needs it, one read of the quiz's status decides: an active quiz that shows its result gets the
// "Questions End" pop-up; otherwise the guide is pushed on `home`'s navigation controller.
void openQuizItem(const LandscapeLargeCollectionCellEntity& item, platform::UIViewController& home);

} // namespace orvo
