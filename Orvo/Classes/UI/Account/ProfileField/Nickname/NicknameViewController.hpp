#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"

#include <memory>
#include <utility>

namespace orvo {

class NicknamePresenter;

// Edits the profile's nickname: at most 16 UTF-16 units, Save enabled from 4 characters typed, a
// lone space cleared; Save sends only the nickname. The nickname and Save's state are the
// presenter's; the page draws them.
class NicknameViewController : public ProfileFieldViewController {
public:
    static constexpr std::size_t kLongestNickname = 16;

    NicknameViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<NicknamePresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<NicknamePresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    void viewDidLoad() override;
    void saveDidTapped() override;
    void clearTFDidTapped() override;
    void editingChanged() override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;

private:
    std::shared_ptr<NicknamePresenter> presenter_;
};

} // namespace orvo
