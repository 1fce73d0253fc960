#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"

#include <memory>
#include <utility>

namespace orvo {

class FullNamePresenter;

// Edits the profile's display name (sent as the full name): at most 24 UTF-16 units; Save sends
// only the name. The name and Save's state are the presenter's; the page draws them.
class FullNameViewController : public ProfileFieldViewController {
public:
    static constexpr std::size_t kLongestFullName = 24;

    FullNameViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<FullNamePresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<FullNamePresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    void viewDidLoad() override;
    void saveDidTapped() override;
    void clearTFDidTapped() override;
    void editingChanged() override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;

private:
    std::shared_ptr<FullNamePresenter> presenter_;
};

} // namespace orvo
