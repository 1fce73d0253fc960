#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"

#include "Classes/UI/Account/NewRegister/Model/NewRegisterEntity.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/Models/PhoneNumberEntity.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/DateFormatter.hpp"

#include <cmath>
#include <functional>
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

// A save the service takes changes the stored profile even when the editor has gone.
void TalentEditDataProfileInteractor::editUserProfile(const std::string& value,
                                                      TalentEditProfileNavigationType navType) {
    auto save = saveOf(value, navType);
    const auto storeTaken = [change = std::move(save.second)](const ApiOutcome<NicknameEntity>& outcome) {
        if (change && outcome.isSuccess()) {
            ProfileStore::updateData(change);
        }
    };
    provider.request(save.first,
                     deliverAfter<NicknameEntity>(storeTaken, output, &Output::profileEditAnswered));
}

void TalentEditDataProfileInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(
        ApiConstant::checkEmailPhone{emailPhone},
        deliver<NewRegisterEntity, AnswerReading::decoded>(output, &Output::emailPhoneChecked, emailPhone));
}

void TalentEditDataProfileInteractor::checkUserExist(const std::string& username) {
    provider.request(ApiConstant::checkUserExist{username},
                     deliver<PhoneNumberEntity>(output, &Output::userChecked, username));
}

} // namespace orvo
