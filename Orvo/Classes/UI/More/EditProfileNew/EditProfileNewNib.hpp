#pragma once

namespace orvo {

class EditProfileNewViewController;

// Registers the interface file "EditProfileNewViewController" (once): the scroll view and its
// background, the photo with its change button, and a title, value and error line per row, wired
// to their owner with the rows' taps.
void registerEditProfileNewNib();

// Places the rows one under the other; a row whose error line shows is 20 points taller.
void layoutEditProfileNewRows(EditProfileNewViewController& screen);

} // namespace orvo
