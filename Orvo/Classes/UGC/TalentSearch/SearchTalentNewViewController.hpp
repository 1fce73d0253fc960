#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>

namespace orvo {

class SearchTalentNewPresenter;

// Search for short videos and their creators.
class SearchTalentNewViewController : public BaseViewController {
public:
    SearchTalentNewViewController();

    std::shared_ptr<SearchTalentNewPresenter> presenter;
};

} // namespace orvo
