#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"

namespace orvo {

TalentCommentsViewController::TalentCommentsViewController()
    : platform::UIViewController("TalentCommentsViewController") {
    registerTitledScreenNib(nibName(), "Comments");
}

} // namespace orvo
