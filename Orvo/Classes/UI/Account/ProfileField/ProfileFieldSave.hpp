#pragma once

#include "Core/Network/ApiConstant.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "Core/Storage/ProfileModel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace orvo {

// What a single-field save reports, on the main queue.
class ProfileFieldSaveOutput {
public:
    virtual ~ProfileFieldSaveOutput() = default;
    // The service took the value; `message` is its messageClient.
    virtual void didSaveField(const std::string& message) = 0;
    // The transport's description, "Internal Error" for a body that does not decode, or the
    // status's messageClient for a refusal.
    virtual void didFailSavingField(const std::string& message) = 0;

    // The answer of the save, told as one of the two above.
    void fieldAnswered(ApiOutcome<NicknameEntity> outcome);
};

// POST v3 /user carrying one field of `request`. On status code 0 `store` changes the stored
// profile's data (only when a profile with data is stored), even when the output has gone; refusals
// and failures change nothing stored.
void saveProfileField(NetworkManager<ApiConstant>& provider, const ApiConstant::editUserProfile& request,
                      std::function<void(DataProfileModel&)> store,
                      std::weak_ptr<ProfileFieldSaveOutput> output);

} // namespace orvo
