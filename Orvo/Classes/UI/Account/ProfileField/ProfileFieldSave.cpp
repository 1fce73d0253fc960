#include "Classes/UI/Account/ProfileField/ProfileFieldSave.hpp"

#include "Core/Network/Models/NicknameEntity.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <iostream>
#include <utility>

namespace orvo {

void saveProfileField(NetworkManager<ApiConstant>& provider, const ApiConstant::editUserProfile& request,
                      std::function<void(DataProfileModel&)> store,
                      std::weak_ptr<ProfileFieldSaveOutput> output) {
    provider.request(
        request, [store = std::move(store), output = std::move(output)](const kits::http::Result& result) {
            if (result.error() != nullptr) {
                std::cout << "errror\n";
            }
            ApiOutcome<NicknameEntity> outcome = readAnswer<NicknameEntity>(result);
            if (const NicknameEntity* entity = outcome.model()) {
                ProfileStore::updateData(store);
                if (auto receiver = output.lock()) {
                    receiver->didSaveField(entity->status.messageClient);
                }
                return;
            }
            if (auto receiver = output.lock()) {
                receiver->didFailSavingField(outcome.failure()->message);
            }
        });
}

} // namespace orvo
