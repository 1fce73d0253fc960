#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"

namespace orvo {

VideoTalentViewController::VideoTalentViewController()
    : platform::UIViewController("VideoTalentViewController") {
    registerTitledScreenNib(nibName(), "ZAP");
}

} // namespace orvo
