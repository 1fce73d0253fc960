/*
 * Sends one edited profile field to the service and turns the answer into a success or failure
 * report. The request goes out with a step that writes an accepted value into the stored profile;
 * after that step the answer goes to fieldAnswered, provided the output still exists.
 */
#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include "Core/Network/Deliver.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <iostream>
#include <utility>

namespace orvo {

void ProfileFieldSaveOutput::fieldAnswered(ApiOutcome<NicknameEntity> outcome) {
    if (const NicknameEntity* entity = outcome.model()) {
        didSaveField(entity->status.messageClient);
    } else {
        // Without a model the outcome is taken to hold a failure, so the pointer is read without a
        // check.
        didFailSavingField(outcome.failure()->message);
    }
}

void saveProfileField(NetworkManager<ApiConstant>& provider, const ApiConstant::editUserProfile& request,
                      std::function<void(DataProfileModel&)> store,
                      std::weak_ptr<ProfileFieldSaveOutput> output) {
    // An accepted value is stored whether or not the editor is still there.
    const auto storeAccepted = [store = std::move(store)](const ApiOutcome<NicknameEntity>& outcome) {
        // Failures of other kinds get no log line but are still reported to the output.
        if (const ApiFailure* failure = outcome.failure();
            failure &&
            (failure->kind == ApiFailure::Kind::network || failure->kind == ApiFailure::Kind::refused)) {
            std::cout << "errror\n";
        }
        if (outcome.isSuccess()) {
            ProfileStore::updateData(store);
        }
    };
    provider.request(request, deliverAfter<NicknameEntity>(storeAccepted, std::move(output),
                                                           &ProfileFieldSaveOutput::fieldAnswered));
}

} // namespace orvo
