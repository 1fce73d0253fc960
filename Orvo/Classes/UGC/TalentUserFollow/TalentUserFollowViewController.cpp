/*
 * Gives the screen a titled layout headed "Follow", registered under the nib name its base holds.
 */
#include "Classes/UGC/TalentUserFollow/TalentUserFollowViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"

namespace orvo {

TalentUserFollowViewController::TalentUserFollowViewController()
    : BaseViewController("TalentUserFollowViewController") {
    registerTitledScreenNib(nibName(), "Follow");
}

} // namespace orvo
