#pragma once

#include "Classes/UI/Account/ProfileField/ProfileFieldPresenter.hpp"
#include "Classes/UI/Account/ProfileField/ProfileTextState.hpp"

#include <string>
#include <utility>

namespace orvo {

// The presenter of a one-line text editor: it keeps the field's text and whether Save takes it
// (ProfileTextState) and sends the text Save is tapped with; the page draws the field from
// `text()`. The editor gives the request (`send`) and may refuse a typed text (`keeps`).
template <class Interactor, class Router>
class ProfileTextPresenter : public ProfileFieldPresenter<Interactor, Router> {
public:
    const ProfileTextState& text() const { return text_; }

    // The stored value the field opens with (empty when the profile has none).
    void storedValueRead(std::string stored) { take(std::move(stored)); }

    // The field's text after an edit. False when the editor refuses it: the field is emptied.
    bool edited(std::string typed) {
        const bool kept = keeps(typed);
        take(kept ? std::move(typed) : std::string());
        return kept;
    }

    // Save with the field's text as it stands: an empty field sends nothing.
    void saveTapped(std::string shown) {
        take(std::move(shown));
        if (!text_.valid) {
            return;
        }
        text_.sent = text_.value;
        this->startSaving([this](Interactor& interactor) { send(interactor, *text_.sent); });
    }

protected:
    virtual void send(Interactor& interactor, const std::string& value) = 0;
    virtual bool keeps(const std::string&) const { return true; }

private:
    void take(std::string value) {
        text_.value = std::move(value);
        text_.valid = !text_.value.empty();
    }

    ProfileTextState text_;
};

} // namespace orvo
