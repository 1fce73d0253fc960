#pragma once

#include "Classes/UI/Account/ContactUs/ContactUsState.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsView.hpp"
#include "Classes/UI/Account/ContactUs/Model/ContactUsModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/ContactUsApi.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <string>

namespace orvo {

// Sends the contact form's message and tells the form how it went.
class ContactUsPresenter : public BasePresenter<ContactUsView> {
public:
    explicit ContactUsPresenter(ContactUsView* view) : BasePresenter(view) {}

    const ContactUsState& state() const { return state_; }

    NetworkManager<ContactUsApi> provider;

    // POST /contactus with the four texts as typed. Loading shows while it runs; a transport
    // failure, an answer that does not decode ("Internal Error") or a refusal (its messageClient)
    // is shown as a failure; an accepted message tells the view and logs the story.
    virtual void contactUs(const std::string& name, const std::string& phone, const std::string& email,
                           const std::string& comment);
    // The answer to the message `comment`; dropped once the view is gone.
    void contactUsAnswered(const std::string& comment, ApiOutcome<ContactUsModel> outcome);

private:
    ContactUsState state_;
};

} // namespace orvo
