#pragma once

namespace orvo {

// The interface files of the reminder, the alert view and the centred message pop-up.
void registerPopUpNibs();

} // namespace orvo
