#pragma once

#include "App/Base/BaseViewController.hpp"

#include <memory>
#include <string>

namespace orvo {

class EditProfileNewPresenter;

// Profile editing, as far as the single-field editors need it: one row per editor (and change
// password and the interests), each pushing its screen.
class EditProfileNewViewController : public BaseViewController {
public:
    EditProfileNewViewController();

    std::shared_ptr<EditProfileNewPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rowTapped(const std::string& row);
};

} // namespace orvo
