#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"

namespace orvo {

CategoryTalentViewController::CategoryTalentViewController()
    : platform::UIViewController("CategoryTalentViewController") {
    registerTitledScreenNib(nibName(), "Category");
}

} // namespace orvo
