/*
 * Turns each call into one network request and routes its answer to a method of the module's
 * output. A call hands a request value to a provider, together with a deliver() callback that
 * names the answer type and the receiving method. Nothing is remembered between calls, so the list
 * calls send isLoadMore along and the handler gets it back with the outcome.
 */
#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"

#include "Core/Network/Deliver.hpp"

namespace orvo {

namespace {

using Output = UsersTalentNewInteractorOutputProtocol;
// Used for the answers whose presenter handlers test the status code themselves.
constexpr auto kDecoded = AnswerReading::decoded;

} // namespace

void UsersTalentNewInteractor::getMyProfile() {
    provider.request(ApiConstant::UGCUserMyProfile{},
                     deliver<OtherUsersTalentProfileEntity, kDecoded>(output, &Output::profileAnswered));
}

void UsersTalentNewInteractor::myVideos(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCMyVideoNew{page, length},
                     deliver<VideoTalentEntity, kDecoded>(output, &Output::videosAnswered, isLoadMore));
}

void UsersTalentNewInteractor::myCompetitions(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCMyCompetitionNew{page, length},
                     deliver<UsersTalentNewCompetitionEntity, kDecoded>(output, &Output::competitionsAnswered,
                                                                        isLoadMore));
}

void UsersTalentNewInteractor::myTasks(std::int64_t page, std::int64_t length, bool isLoadMore) {
    provider.request(ApiConstant::UGCMyTaskNew{page, length},
                     deliver<UsersTalentNewTaskEntity, kDecoded>(output, &Output::tasksAnswered, isLoadMore));
}

void UsersTalentNewInteractor::taskChecker() {
    provider.request(ApiConstant::UGCMyTaskChecker{},
                     deliver<UserTalentNewTaskCheckerEntity, kDecoded>(output, &Output::taskCheckerAnswered));
}

void UsersTalentNewInteractor::uploadProfileImage(const std::string& jpegData) {
    // Without kDecoded, since profileImageAnswered makes no status check of its own and takes a
    // model as success.
    providerImage.request(EditProfileImageApi::updateAvatar{jpegData},
                          deliver<ProfilePictureModel>(output, &Output::profileImageAnswered));
}

} // namespace orvo
