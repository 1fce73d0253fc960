#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"

#include <memory>

namespace orvo {

class NicknamePresenter;

// Edits the profile's nickname: at most 16 UTF-16 units, Save enabled from 4 characters typed, a
// lone space cleared; Save sends only the nickname.
class NicknameViewController : public ProfileFieldViewController {
public:
    static constexpr std::size_t kLongestNickname = 16;

    NicknameViewController();

    std::shared_ptr<NicknamePresenter> presenter;
    // The field, by its own name.
    platform::WeakRef<CustomTextField> tfNickname;

    void viewDidLoad() override;
    void saveDidTapped() override;
    void clearTFDidTapped() override;
    void editingChanged() override;
    bool shouldChangeCharacters(platform::UITextField& field, platform::TextRange range,
                                const std::string& replacement) override;

private:
    void updateButtons();
};

} // namespace orvo
