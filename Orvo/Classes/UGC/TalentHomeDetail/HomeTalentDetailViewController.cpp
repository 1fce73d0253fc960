#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"

namespace orvo {

HomeTalentDetailViewController::HomeTalentDetailViewController()
    : platform::UIViewController("HomeTalentDetailViewController") {
    registerTitledScreenNib(nibName(), "Category");
}

} // namespace orvo
