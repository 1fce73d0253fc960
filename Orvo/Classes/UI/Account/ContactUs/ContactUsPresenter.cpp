#include "Classes/UI/Account/ContactUs/ContactUsPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/Account/ContactUs/Model/ContactUsModel.hpp"
#include "Core/Network/ResponseHandling.hpp"

namespace orvo {

void ContactUsPresenter::contactUs(const std::string& name, const std::string& phone,
                                   const std::string& email, const std::string& comment) {
    if (auto* screen = view()) {
        screen->startLoading();
    }
    platform::WeakRef<ContactUsView> screenRef(view());
    provider.request(ContactUsApi::contactUs{name, phone, email, comment},
                     [screenRef, comment](const kits::http::Result& result) {
                         auto* screen = screenRef.get();
                         if (screen == nullptr) {
                             return;
                         }
                         auto outcome = readAnswer<ContactUsModel>(result);
                         if (const auto* failure = outcome.failure()) {
                             screen->showFailure(failure->message);
                         } else {
                             screen->contactUsSent();
                             AnalyticManager::shared().logAccountContactUsForm(comment);
                         }
                         screen->finishLoading();
                     });
}

} // namespace orvo
