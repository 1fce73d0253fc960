#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"

namespace orvo {

SearchTalentNewViewController::SearchTalentNewViewController()
    : BaseViewController("SearchTalentNewViewController") {
    registerTitledScreenNib(nibName(), "Search");
}

} // namespace orvo
