#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"

#include "App/Session/SessionService.hpp"
#include "Classes/UI/Account/Verify/Model/VerifyOtpEntity.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "kits/json/Encode.hpp"

#include <functional>
#include <utility>

namespace orvo {

namespace {

using Output = VerifyInteractorOutputProtocol;
using Completion = std::function<void(const kits::http::Result&)>;

// The completion of one request: a failure reaches didFail; a decoded answer goes to `decoded`,
// which may store before it reports. `decoded` gets the output or null when it has gone.
template <class Model>
Completion handle(std::weak_ptr<Output> output, std::function<void(Model&&, Output*)> decoded) {
    return [output = std::move(output), decoded = std::move(decoded)](const kits::http::Result& result) {
        auto outcome = readDecoded<Model>(result);
        const auto receiver = output.lock();
        if (const auto* failure = outcome.failure()) {
            if (receiver) {
                receiver->didFail(failure->message);
            }
            return;
        }
        decoded(std::move(*outcome.model()), receiver.get());
    };
}

} // namespace

void VerifyInteractor::requestOtp(const std::string& username, const std::string& type) {
    provider.request(ApiConstant::otp{username, type},
                     handle<VerifyEntity>(output, [](VerifyEntity&& entity, Output* out) {
                         if (out) {
                             out->didRequestOtp(std::move(entity));
                         }
                     }));
}

void VerifyInteractor::verifyOtp(const std::string& username, const std::string& otp) {
    provider.request(ApiConstant::verifyOtp{username, otp},
                     handle<VerifyOtpEntity>(output, [](VerifyOtpEntity&& entity, Output* out) {
                         if (!out) {
                             return;
                         }
                         if (entity.status && entity.status->code == 0) {
                             out->didVerifyOtp();
                         } else {
                             out->didFail(entity.status ? entity.status->messageClient : "");
                         }
                     }));
}

void VerifyInteractor::registerAccount(const std::string& otp, const std::string& username,
                                       const std::string& password, const std::string& fullname,
                                       const std::string& dob, const std::string& gender,
                                       const std::string& deviceId, const std::string& phoneCode) {
    provider.request(
        ApiConstant::register_{otp, username, password, fullname, dob, gender, deviceId, phoneCode},
        handle<LoginNewEntity>(output, [](LoginNewEntity&& entity, Output* out) {
            if (entity.status && entity.status->code == 0) {
                SignInSession session;
                if (entity.data) {
                    session.accessToken = entity.data->accessToken;
                }
                session.loginRecord = kits::json::encode(entity);
                session.storesLoginNew = true;
                SessionService::signIn(session);
            }
            if (out) {
                out->didReceiveLogin(std::move(entity));
            }
        }));
}

void VerifyInteractor::changePassword(const std::string& otp, const std::string& password,
                                      const std::string& repassword) {
    provider.request(ApiConstant::changePassword{otp, password, repassword},
                     handle<LoginNewEntity>(output, [](LoginNewEntity&& entity, Output* out) {
                         if (out) {
                             out->didReceiveLogin(std::move(entity));
                         }
                     }));
}

void VerifyInteractor::editUserProfile(const std::string& phoneNumber, const std::string& email,
                                       const std::string& otp, const std::string& phoneCode) {
    ApiConstant::editUserProfile request;
    request.phoneNumber = phoneNumber;
    request.email = email;
    request.otp = otp;
    request.phoneCode = phoneCode;
    provider2.request(
        request, handle<NicknameEntity>(output, [phoneNumber, email](NicknameEntity&& entity, Output* out) {
            if (entity.status.code != 0) {
                if (out) {
                    out->didFail(entity.status.messageClient);
                }
                return;
            }
            if (!phoneNumber.empty()) {
                ProfileStore::updateData([&](DataProfileModel& data) { data.phoneNumber = phoneNumber; });
            }
            if (!email.empty()) {
                ProfileStore::updateData([&](DataProfileModel& data) { data.email = email; });
            }
            if (out) {
                out->didEditProfile();
            }
        }));
}

} // namespace orvo
