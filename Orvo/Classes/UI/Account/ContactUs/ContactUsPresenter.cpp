/*
 * Carries one contact message from the form to the service and back: contactUs marks the state as
 * loading and sends the request, and contactUsAnswered stores the outcome before the view hears of
 * it.
 */
#include "Classes/UI/Account/ContactUs/ContactUsPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Core/Network/Deliver.hpp"
#include "ScreenKit/Base/LoadStateOf.hpp"
#include "ScreenKit/Base/ShowAnswer.hpp"

namespace orvo {

void ContactUsPresenter::contactUs(const std::string& name, const std::string& phone,
                                   const std::string& email, const std::string& comment) {
    state_.message = LoadState<ContactUsModel>::loading();
    if (auto* screen = view()) {
        screen->startLoading();
    }
    // The presenter is passed weakly, and the story travels with the request so that
    // contactUsAnswered gets it back as its first argument for the log.
    provider.request(ContactUsApi::contactUs{name, phone, email, comment},
                     deliver<ContactUsModel>(platform::WeakRef<ContactUsPresenter>(this),
                                             &ContactUsPresenter::contactUsAnswered, comment));
}

void ContactUsPresenter::contactUsAnswered(const std::string& comment, ApiOutcome<ContactUsModel> outcome) {
    state_.message = loadStateOf(outcome);
    // The callback borrows comment by reference, so it must run before this method returns.
    showAnswer(view(), outcome, [&comment](ContactUsView& screen, const ContactUsModel&) {
        screen.contactUsSent();
        AnalyticManager::shared().logAccountContactUsForm(comment);
    });
}

} // namespace orvo
