#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void NewRegisterInteractor::checkEmailPhone(const std::string& emailPhone) {
    provider.request(ApiConstant::checkEmailPhone{emailPhone},
                     deliver<NewRegisterEntity, AnswerReading::decoded>(
                         output, &NewRegisterInteractorOutputProtocol::checkAnswered, emailPhone));
}

} // namespace orvo
