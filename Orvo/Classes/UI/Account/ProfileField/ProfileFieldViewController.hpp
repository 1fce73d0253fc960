#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldOutlets.hpp"
#include "Classes/UI/Account/ProfileField/ProfileFieldViewProtocol.hpp"
#include "Classes/UI/Account/ProfileField/ProfileTextState.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <string>

namespace orvo {

// The frame every single-field editor of the profile shares: a banner strip under the navigation
// bar, a caption, the field with a clear button beside it, and the Save (or Verify) button. The
// subclass gives the texts and reacts to the buttons and edits.
class ProfileFieldViewController : public platform::UIViewController,
                                   public ProfileFieldViewProtocol,
                                   public platform::UITextFieldDelegate {
public:
    struct Texts {
        std::string title;       // the navigation bar's
        std::string caption;     // above the field
        std::string placeholder; // in the field, grey
        std::string saveTitle;   // "Save" or "Verify"
    };

    ProfileFieldViewController(const std::string& nibName, Texts texts);

    const Texts& texts() const { return texts_; }

    // The interface file hands over the views once they are built.
    void connect(ProfileFieldOutlets outlets);
    const ProfileFieldOutlets& outlets() const { return outlets_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showLoadingView(bool show) override;
    void showSuccess(const std::string& message) override;
    void showError(const std::string& message) override;

    // The buttons and the field's editing-changed event.
    virtual void saveDidTapped() = 0;
    virtual void clearTFDidTapped();
    virtual void editingChanged() {}

protected:
    // Save at alpha 1 taking touches, or at alpha 0.5 ignoring them.
    void setSaveUsable(bool usable);
    // The clear button is shown exactly while the field has text.
    void showClearForText();
    std::string fieldText() const;
    // A text editor's field as its presenter keeps it: the text, the clear button and Save.
    void drawText(const ProfileTextState& text);

private:
    Texts texts_;
    ProfileFieldOutlets outlets_;
};

} // namespace orvo
