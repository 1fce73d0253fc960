#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"

#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/DateFormatter.hpp"

#include <cmath>
#include <functional>
#include <iostream>
#include <utility>

namespace orvo {

using Output = TalentEditDataProfileInteractorOutputProtocol;

namespace {

using ProfileChange = std::function<void(DataProfileModel&)>;

// The request for one datum and the change a taken save makes to the stored profile. An empty value
// or a birth date that does not read as "yyyy-MM-dd" changes nothing stored; the kinds without a
// profile field send the empty object.
std::pair<ApiConstant::editUserProfile, ProfileChange> saveOf(const std::string& value,
                                                              TalentEditProfileNavigationType navType) {
    ApiConstant::editUserProfile request;
    ProfileChange change;
    switch (navType) {
    case TalentEditProfileNavigationType::Username:
        request.nickname = value;
        change = [value](DataProfileModel& data) { data.nickname = value; };
        break;
    case TalentEditProfileNavigationType::Fullname:
        request.fullname = value;
        change = [value](DataProfileModel& data) { data.displayName = value; };
        break;
    case TalentEditProfileNavigationType::Birthdate: {
        request.dob = value;
        const auto date = platform::DateFormatter("yyyy-MM-dd").date(value);
        if (date) {
            // The stored profile keeps whole seconds (decision 0005).
            const auto seconds = static_cast<std::int64_t>(std::llround(date->timeIntervalSince1970));
            change = [seconds](DataProfileModel& data) { data.dob = seconds; };
        }
        break;
    }
    case TalentEditProfileNavigationType::Gender:
        request.gender = value;
        change = [value](DataProfileModel& data) { data.gender = value; };
        break;
    default:
        break;
    }
    if (value.empty()) {
        change = nullptr;
    }
    return {std::move(request), std::move(change)};
}

} // namespace

void TalentEditDataProfileInteractor::editUserProfile(const std::string& value,
                                                      TalentEditProfileNavigationType navType) {
    auto save = saveOf(value, navType);
    provider.request(save.first,
                     [change = std::move(save.second), output = output](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "errror\n";
                         }
                         auto outcome = readAnswer<NicknameEntity>(result);
                         if (const auto* answer = outcome.model()) {
                             if (change) {
                                 ProfileStore::updateData(change);
                             }
                             if (auto receiver = output.lock()) {
                                 receiver->didEditUserProfile(answer->status.messageClient);
                             }
                             return;
                         }
                         if (auto receiver = output.lock()) {
                             receiver->didFailEditUserProfile(outcome.failure()->message);
                         }
                     });
}

void TalentEditDataProfileInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     [asked = emailPhone, output = output](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "error\n";
                         }
                         auto outcome = readDecoded<NewRegisterEntity>(result);
                         const auto* failure = outcome.failure();
                         // An answer that does not decode is only logged (by the decoder).
                         auto receiver = output.lock();
                         if (!receiver || (failure != nullptr && failure->kind == ApiFailure::Kind::decode)) {
                             return;
                         }
                         if (failure != nullptr) {
                             receiver->didFailCheck(asked, failure->message);
                             return;
                         }
                         const auto& status = outcome.model()->status;
                         if (status && status->code == 0) {
                             receiver->didPassCheck(asked, status->messageClient);
                         } else {
                             receiver->didFailCheck(asked, status ? status->messageClient : "");
                         }
                     });
}

void TalentEditDataProfileInteractor::checkUserExist(const std::string& username) {
    provider.request(ApiConstant::checkUserExist{username},
                     [asked = username, output = output](const kits::http::Result& result) {
                         if (result.error() != nullptr) {
                             std::cout << "errror\n";
                         }
                         auto outcome = readAnswer<PhoneNumberEntity>(result);
                         auto receiver = output.lock();
                         if (!receiver) {
                             return;
                         }
                         if (const auto* answer = outcome.model()) {
                             receiver->didPassCheck(asked, answer->status.messageClient);
                         } else {
                             receiver->didFailCheck(asked, outcome.failure()->message);
                         }
                     });
}

} // namespace orvo
