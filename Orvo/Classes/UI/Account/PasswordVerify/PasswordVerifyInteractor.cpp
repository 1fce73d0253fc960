/*
 * Sends the recovery's request and routes its answer to the presenter through the output.
 */
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

void PasswordVerifyInteractor::forgotPassword(const std::string& username, const std::string& password,
                                              const std::string& otp, const std::string& phoneCode) {
    // Read as decoded, not judged: an answer with a non-zero status still arrives as a model, and
    // the presenter decides whether it is a refusal.
    provider.request(ApiConstant::forgotPassword{username, password, otp, phoneCode},
                     deliver<PasswordVerifyEntity, AnswerReading::decoded>(
                         output, &PasswordVerifyInteractorOutputProtocol::forgotPasswordAnswered));
}

} // namespace orvo
