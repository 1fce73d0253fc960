#pragma once

#include "Analytics/TypeAnalytic.hpp"
#include "Core/Network/Models/RadioPlayerEntityModel.hpp"
#include "Core/Network/Models/VideoTalentEntityModel.hpp"
#include "platform/media/CMTime.hpp"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UIViewController;
} // namespace platform

namespace orvo {

// What the operations take of the features' own records; callers include the record.
struct CompetitionTalentEntityModel;
struct HomeTalentDescriptionModel;
struct HomeTalentEntityModel;
enum class TalentEditProfileNavigationType;

// What the operations hand out; a caller that keeps the type includes the view controller.
class BirthdateViewController;
class CategoryTalentViewController;
class ChangePasswordViewController;
class ContactUsViewController;
class CompetitionTalentViewController;
class CountryCodeViewController;
class DidSelectCodeDelegate;
class EditProfileNewViewController;
class EmailVerifyViewController;
class EmailViewController;
class FullNameViewController;
class GenderViewController;
class HomeNewViewController;
class HomeTalentDetailViewController;
class HomeTalentViewController;
class IGStories;
class IGStoryPreviewController;
class InterestNewViewController;
class InterestPresenter;
class InterestView;
class ItemsViewController;
class ItemCatchUpTVPresenter;
class ItemCatchUpTVView;
class LiveEventHomeViewController;
class LoginNewViewController;
class LoginSuccessDelegate;
class MiniRadioPlayerViewController;
class NPlayerViewController;
class NewRegisterViewController;
class NicknameViewController;
class OtherUsersTalentViewController;
class TalentUserFollowViewController;
class PasswordVerifyViewController;
class PhoneNumberViewController;
class PillarViewController;
class PlayerDetailViewController;
class QRCodeViewController;
class CallBackLoginNewDelegate;
class ProgramDetailController;
class RelatedPresenter;
class RelatedView;
class RadioPlayerViewController;
class RectangleMediumViewController;
struct CardListOpening;
class EpisodePresenter;
class ExtrasPresenter;
class ClipPresenter;
class MyListPresenter;
class EpisodeView;
class ExtrasView;
class ClipView;
class MyListView;
class RegisterFormViewController;
class SearchTalentNewViewController;
class SuccessViewViewController;
class TalentComDetailViewController;
class TalentCommentsViewController;
class TalentEditDataProfileViewController;
class TalentEditProfileViewController;
class TalentSettingsViewController;
class UploadGaleryViewController;
class UploadPreviewViewController;
class UploadTalentViewController;
class UsersTalentNewViewController;
class VerifyViewController;
class VideoTalentViewController;
// Exclusive content and photo galleries.
class ExclusiveViewController;
class PhotoDetailViewController;
class ProgramDetailController;
struct DataPhoto;
struct InterestNewInput;
struct HeadlineModel;
struct PhotoModel;

// Inputs of the player-detail screen.
struct PlayerDetailInput {
    std::int64_t id = 0;
    std::string titleString;
    std::string urlString;
    std::string contentType;
    std::optional<std::int64_t> programID;
    TypeAnalytic typeAnalytic = TypeAnalytic::other;
    std::any assetData; // empty when absent
    std::int64_t tabSelected = 0;
    bool isFromActionCLick = false;
    std::optional<std::string> clusterName;
};

// Inputs of the one-time-code screen.
struct VerifyInput {
    std::string username;
    std::string password;
    std::string fullname;
    std::string dob;
    std::string gender;
    std::string type;
    std::string emailEditProfile;
    // The new national phone number as typed (leading zeros kept); empty for an e-mail change.
    std::string phoneEditProfile;
    std::string phoneCode;
};

// Inputs of the short-video feed.
struct VideoTalentInput {
    std::vector<VideoTalentEntityModel> videoMetadata;
    std::int64_t videoID = 0;
    std::int64_t categoryID = 0;
    std::int64_t videoIndex = 0;
    std::optional<std::string> videoType;
    std::optional<std::string> clusterName;
    // Opened from a push on the main pillar: closing goes back to the short-video pillar.
    bool isFromMainPillar = false;
};

// The one place callers ask for a screen module. Each module builds itself in its own folder (its
// router's createModule: a new view controller from the interface file of its class name, view not
// loaded yet, the interactor with its own request providers, the router and the presenter, wired so
// that the view controller owns the presenter, the presenter owns interactor and router, and every
// way back is weak); the operations here forward to it. The caller's reference to the view
// controller keeps the module alive; all inputs are in place before the view loads.
class ModuleBuilder {
public:
    static ModuleBuilder& shared();

    // Short video.
    static std::shared_ptr<OtherUsersTalentViewController> createOtherUsersTalentModule(std::int64_t userID);
    // A creator's followers (true) or followings; without a user id the list asks for nothing.
    static std::shared_ptr<TalentUserFollowViewController>
    createTalentUserFollowModule(std::optional<std::int64_t> userID, bool isFollowers);
    static std::shared_ptr<TalentCommentsViewController>
    createTalentCommentsModule(std::int64_t videoID, std::int64_t competitionID);
    static std::shared_ptr<VideoTalentViewController> createVideoTalentModule(VideoTalentInput input);
    static std::shared_ptr<TalentComDetailViewController>
    createTalentComDetailModuleWithCompetitionId(std::int64_t competitionId);
    static std::shared_ptr<TalentComDetailViewController>
    createTalentComDetailModuleWithCompetition(CompetitionTalentEntityModel competition);
    static std::shared_ptr<UploadGaleryViewController> createUploadGaleryModule();
    static std::shared_ptr<UploadPreviewViewController> createUploadPreviewModule(std::string urlVideo,
                                                                                  platform::CMTime duration);
    static std::shared_ptr<CategoryTalentViewController> createCategoryTalentModule();
    static std::shared_ptr<HomeTalentViewController> createHomeTalentModule();
    static std::shared_ptr<CompetitionTalentViewController> createCompetitionTalentModule();
    static std::shared_ptr<UploadTalentViewController> createUploadTalentModule();
    static std::shared_ptr<SearchTalentNewViewController> createSearchTalentNewModule();
    static std::shared_ptr<UsersTalentNewViewController> createUsersTalentNewModule();
    static std::shared_ptr<HomeTalentDetailViewController>
    createHomeTalentDetailModuleWithTalent(HomeTalentEntityModel talent,
                                           HomeTalentDescriptionModel talentDetail);
    static std::shared_ptr<HomeTalentDetailViewController>
    createHomeTalentDetailModuleFromLink(std::int64_t competitionID, std::int64_t categoryID,
                                         std::string headerName, bool isFromLink);
    static std::shared_ptr<TalentEditDataProfileViewController>
    createTalentEditDataProfileModule(TalentEditProfileNavigationType navType);
    static std::shared_ptr<TalentEditProfileViewController> createTalentEditProfileModule();
    static std::shared_ptr<TalentSettingsViewController> createTalentSettingsModule();

    // Home, players, live events, radio, the root container.
    static std::shared_ptr<PlayerDetailViewController> createPlayerDetailModule(PlayerDetailInput input);
    static std::shared_ptr<HomeNewViewController> createHomeNewModule(bool isSubCategory,
                                                                      std::int64_t categoryId,
                                                                      std::string titleCategory,
                                                                      bool isSubCategoryInCategory);
    static std::shared_ptr<RadioPlayerViewController>
    createRadioPlayerModule(std::vector<RadioPlayerEntityModel> audioList);
    static std::shared_ptr<MiniRadioPlayerViewController> createMiniRadioPlayerModule();
    static std::shared_ptr<LiveEventHomeViewController> createLiveEventHomeModule();
    static std::shared_ptr<NPlayerViewController> createNPlayerModule();
    static std::shared_ptr<NPlayerViewController> createNPlayerModuleWithContent(std::int64_t id,
                                                                                 std::string titleString,
                                                                                 std::string urlLink,
                                                                                 std::string contentType);
    static std::shared_ptr<PillarViewController> createPillarModule();

    // Sign-in, registration and the profile editors.
    static std::shared_ptr<LoginNewViewController> createLoginNewModule();
    static std::shared_ptr<NewRegisterViewController> createNewRegisterModule();
    static std::shared_ptr<RegisterFormViewController>
    createRegisterFormModule(std::string username, std::string password, std::string phoneCode);
    static std::shared_ptr<VerifyViewController> createVerifyModule(VerifyInput input);
    static std::shared_ptr<SuccessViewViewController> createSuccessViewModule(std::string type);
    // The interest picker of sign-up; with an input, opened from the profile editor.
    static std::shared_ptr<InterestNewViewController> createInterestNewModule();
    static std::shared_ptr<InterestNewViewController> createInterestNewModule(InterestNewInput input);
    static std::shared_ptr<EmailVerifyViewController> createEmailVerifyModule();
    // The country-code picker; `delegate` (the opening screen, held weakly) hears the choice.
    static std::shared_ptr<CountryCodeViewController>
    createCountryCodeModule(DidSelectCodeDelegate* delegate);
    static std::shared_ptr<PasswordVerifyViewController>
    createPasswordVerifyModule(std::string username, std::string otp, std::string phoneCode);
    static std::shared_ptr<ChangePasswordViewController> createChangePasswordModule();
    static std::shared_ptr<EditProfileNewViewController> createEditProfileNewModule();
    static std::shared_ptr<NicknameViewController> createNicknameModule();
    static std::shared_ptr<BirthdateViewController> createBirthdateModule();
    static std::shared_ptr<EmailViewController> createEmailModule();
    static std::shared_ptr<FullNameViewController> createFullNameModule();
    static std::shared_ptr<GenderViewController> createGenderModule();
    static std::shared_ptr<PhoneNumberViewController> createPhoneNumberModule();

    // The card list of a programme's episodes, extras or clips (set its fields before its view loads).
    static std::shared_ptr<RectangleMediumViewController>
    createRectangleMediumModule(CardListOpening opening);
    // The shared presenters a list of another feature reports to (the card list's content and
    // bookmark presenters).
    static std::unique_ptr<EpisodePresenter> createEpisodePresenter(EpisodeView* view);
    static std::unique_ptr<ExtrasPresenter> createExtrasPresenter(ExtrasView* view);
    static std::unique_ptr<ClipPresenter> createClipPresenter(ClipView* view);
    static std::unique_ptr<MyListPresenter> createMyListPresenter(MyListView* view);

    // The catch-up presenter (a day's schedule, a recording's link) reporting to `view`, held
    // weakly: for the catch-up page, the live-TV screen and the player.
    static std::shared_ptr<ItemCatchUpTVPresenter> createItemCatchUpTVPresenter(ItemCatchUpTVView* view);

    // The contact form (its presenter is made when its view loads).
    static std::shared_ptr<ContactUsViewController> createContactUsModule();

    // The full-screen story viewer on its own copy of the stories, opening at the tapped story.
    static std::shared_ptr<IGStoryPreviewController>
    createStoryPreviewModule(std::shared_ptr<IGStories> stories, int handPickedStoryIndex);

    // The QR-code scanner (its presenter is made when its view loads).
    static std::shared_ptr<QRCodeViewController> createQRCodeModule();
    // The related-programmes presenter reporting to `view`, held weakly.
    static std::unique_ptr<RelatedPresenter> createRelatedPresenter(RelatedView* view);
    // The page of one programme (nothing is asked until its view loads).
    static std::shared_ptr<ProgramDetailController> createProgramDetailModule(std::int64_t programId,
                                                                              TypeAnalytic typeAnalytic);
    // Opens the older sign-in screen from `opener` (the games page, the in-app browser): pushed on
    // the opener's navigation stack, or presented in a stack of its own that the finished sign-in
    // closes; `delegate` is told once the sign-in has finished.
    static void openLoginModule(platform::UIViewController& opener, LoginSuccessDelegate* delegate);

    // The genre-list presenter (the genres, and the older e-mail registration) reporting to `view`.
    static std::shared_ptr<InterestPresenter> createInterestPresenter(InterestView* view);
    // Exclusive content and photo galleries: the exclusive screen (it opens programme pages through
    // createProgramDetailModule above), and the photo gallery of a programme's cards (`dataPhoto` the answer
    // they came in) or of photo search results.
    static std::shared_ptr<ExclusiveViewController> createExclusiveModule();
    static std::shared_ptr<PhotoDetailViewController>
    createPhotoDetailModule(const std::vector<DataPhoto>& detailPhoto, const PhotoModel* dataPhoto,
                            const std::vector<HeadlineModel>& dataList);
};

} // namespace orvo
