/*
 * Gives callers one place to obtain screens and a few stand-alone presenters without touching the
 * routers or constructors behind them. A caller passes its inputs, the matching operation hands
 * them on, and the result comes back as a smart pointer to the concrete class; the older sign-in
 * is the exception, since it is opened directly and returns nothing. Screens with a router are
 * delegated to it, while the presenters and the remaining view controllers are constructed or
 * instantiated from here. The header only forward-declares these classes, so the includes below
 * supply the complete types that construction needs. The builder stores nothing between calls.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"

#include "App/Pillar/PillarRouter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsRouter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileRouter.hpp"
#include "Classes/UGC/TalentFollowers/TalentUserFollowRouter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsRouter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryRouter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewRouter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Classes/UI/Account/ContactUs/ContactUsViewController.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeRouter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"
#include "Classes/UI/Account/InterestNew/Model/InterestNewInput.hpp"
#include "Classes/UI/Account/Login/LoginRouter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateRouter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameRouter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderRouter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameRouter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"
#include "Classes/UI/Account/QRCode/QRCodeViewController.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormRouter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"
#include "Classes/UI/Account/Verify/VerifyRouter.hpp"
#include "Classes/UI/Exclusive/Exclusive/ExclusiveViewController.hpp"
#include "Classes/UI/Exclusive/Photo/PhotoDetailViewController.hpp"
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"
#include "Classes/UI/More/MyList/MyListPresenter.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerRouter.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/ProgramDetailController.hpp"
#include "Classes/UI/ProgramDetail/Related/RelatedPresenter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerRouter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerRouter.hpp"
#include "Classes/UI/Story/IGStoryPreviewController.hpp"

#include <utility>

namespace orvo {

// Returns the same instance on each call. The factory operations are static and the class has no
// data members, so they can equally be called as ModuleBuilder::createX() without going through
// this object.
ModuleBuilder& ModuleBuilder::shared() {
    // A function-local static is constructed on the first call, and the language guarantees that
    // concurrent first calls still construct it once.
    static ModuleBuilder builder;
    return builder;
}

// Each module builds itself (its router's createModule); the operations here only forward.

std::shared_ptr<PlayerDetailViewController> ModuleBuilder::createPlayerDetailModule(PlayerDetailInput input) {
    // The input is this function's own copy, so moving it hands over the strings and the std::any
    // payload without copying them a second time. The same pattern is used for the other by-value
    // records below.
    return PlayerDetailRouter::createModule(std::move(input));
}

std::shared_ptr<HomeNewViewController> ModuleBuilder::createHomeNewModule(bool isSubCategory,
                                                                          std::int64_t categoryId,
                                                                          std::string titleCategory,
                                                                          bool isSubCategoryInCategory) {
    // The order matters because bool and std::int64_t convert to each other silently. Called with
    // (true, 12, title, false) the screen gets category 12; with the first two swapped it would
    // still compile, and 12 would become true while true would become category 1.
    return HomeNewRouter::createModule(isSubCategory, categoryId, std::move(titleCategory),
                                       isSubCategoryInCategory);
}

std::shared_ptr<RadioPlayerViewController>
ModuleBuilder::createRadioPlayerModule(std::vector<RadioPlayerEntityModel> audioList) {
    // Moving the vector passes its buffer on, so the cost does not grow with the number of
    // entries. An empty list is forwarded like any other.
    return RadioPlayerRouter::createModule(std::move(audioList));
}

std::shared_ptr<MiniRadioPlayerViewController> ModuleBuilder::createMiniRadioPlayerModule() {
    return MiniRadioPlayerRouter::createModule();
}

std::shared_ptr<LiveEventHomeViewController> ModuleBuilder::createLiveEventHomeModule() {
    return LiveEventHomeRouter::createModule();
}

std::shared_ptr<NPlayerViewController> ModuleBuilder::createNPlayerModule() {
    return NPlayerRouter::createModule();
}

std::shared_ptr<NPlayerViewController>
ModuleBuilder::createNPlayerModuleWithContent(std::int64_t id, std::string titleString, std::string urlLink,
                                              std::string contentType) {
    // Three neighbouring parameters are strings, so the compiler cannot catch a swap: keep title,
    // link, content type in this order here, in the header and at the call sites. The id is a
    // plain integer and gains nothing from a move.
    return NPlayerRouter::createModuleWithContent(id, std::move(titleString), std::move(urlLink),
                                                  std::move(contentType));
}

std::shared_ptr<PillarViewController> ModuleBuilder::createPillarModule() {
    return PillarRouter::createModule();
}

std::shared_ptr<LoginNewViewController> ModuleBuilder::createLoginNewModule() {
    return LoginNewRouter::createModule();
}

std::shared_ptr<NewRegisterViewController> ModuleBuilder::createNewRegisterModule() {
    return NewRegisterRouter::createModule();
}

std::shared_ptr<RegisterFormViewController>
ModuleBuilder::createRegisterFormModule(std::string username, std::string password, std::string phoneCode) {
    // Username, password and phone code are all strings and are matched by position alone, so a
    // reordering has to be made in the router and at the callers together.
    return RegisterFormRouter::createModule(std::move(username), std::move(password), std::move(phoneCode));
}

std::shared_ptr<VerifyViewController> ModuleBuilder::createVerifyModule(VerifyInput input) {
    return VerifyRouter::createModule(std::move(input));
}

std::shared_ptr<SuccessViewViewController> ModuleBuilder::createSuccessViewModule(std::string type) {
    return SuccessViewRouter::createModule(std::move(type));
}

std::shared_ptr<InterestNewViewController> ModuleBuilder::createInterestNewModule() {
    // The empty braces let the router's parameter take its empty or default value, which is how
    // this overload expresses that no input was given. Callers that have an input use the overload
    // below, and both end in the same router function.
    return InterestNewRouter::createModule({});
}

std::shared_ptr<InterestNewViewController> ModuleBuilder::createInterestNewModule(InterestNewInput input) {
    // InterestNewInput is only forward-declared in the builder's header, so this by-value
    // parameter compiles here because its model header is included above. A caller of this
    // overload needs the complete type as well.
    return InterestNewRouter::createModule(std::move(input));
}

std::shared_ptr<CountryCodeViewController>
ModuleBuilder::createCountryCodeModule(DidSelectCodeDelegate* delegate) {
    // The delegate is forwarded as a raw pointer, so this call does not extend its lifetime; the
    // opening screen must be kept alive by its own owner.
    return CountryCodeRouter::createModule(delegate);
}

std::shared_ptr<EmailVerifyViewController> ModuleBuilder::createEmailVerifyModule() {
    return EmailVerifyRouter::createModule();
}

std::shared_ptr<PasswordVerifyViewController>
ModuleBuilder::createPasswordVerifyModule(std::string username, std::string otp, std::string phoneCode) {
    // The one-time code sits between the username and the phone code, and as all three are strings
    // a mix-up would compile without complaint.
    return PasswordVerifyRouter::createModule(std::move(username), std::move(otp), std::move(phoneCode));
}

std::shared_ptr<ChangePasswordViewController> ModuleBuilder::createChangePasswordModule() {
    return ChangePasswordRouter::createModule();
}

std::shared_ptr<EditProfileNewViewController> ModuleBuilder::createEditProfileNewModule() {
    return EditProfileNewRouter::createModule();
}

std::shared_ptr<NicknameViewController> ModuleBuilder::createNicknameModule() {
    return NicknameRouter::createModule();
}

std::shared_ptr<BirthdateViewController> ModuleBuilder::createBirthdateModule() {
    return BirthdateRouter::createModule();
}

std::shared_ptr<EmailViewController> ModuleBuilder::createEmailModule() {
    return EmailRouter::createModule();
}

std::shared_ptr<FullNameViewController> ModuleBuilder::createFullNameModule() {
    return FullNameRouter::createModule();
}

std::shared_ptr<GenderViewController> ModuleBuilder::createGenderModule() {
    return GenderRouter::createModule();
}

std::shared_ptr<PhoneNumberViewController> ModuleBuilder::createPhoneNumberModule() {
    return PhoneNumberRouter::createModule();
}

std::shared_ptr<OtherUsersTalentViewController>
ModuleBuilder::createOtherUsersTalentModule(std::int64_t userID) {
    return OtherUsersTalentRouter::createModule(userID);
}

std::shared_ptr<TalentUserFollowViewController>
ModuleBuilder::createTalentUserFollowModule(std::optional<std::int64_t> userID, bool isFollowers) {
    // The optional is forwarded whole, so a missing id stays distinct from an id of 0:
    // std::nullopt arrives as no user, while 0 arrives as a present value. Collapsing it to a
    // plain integer would lose that difference.
    return TalentUserFollowRouter::createModule(userID, isFollowers);
}

std::shared_ptr<TalentCommentsViewController>
ModuleBuilder::createTalentCommentsModule(std::int64_t videoID, std::int64_t competitionID) {
    // Both ids have the same integer type, so only their position tells them apart: video first,
    // competition second.
    return TalentCommentsRouter::createModule(videoID, competitionID);
}

std::shared_ptr<VideoTalentViewController> ModuleBuilder::createVideoTalentModule(VideoTalentInput input) {
    return VideoTalentRouter::createModule(std::move(input));
}

std::shared_ptr<TalentComDetailViewController>
ModuleBuilder::createTalentComDetailModuleWithCompetitionId(std::int64_t competitionId) {
    // This variant needs just the id, for callers that do not hold the competition record. Its
    // sibling below takes the whole record; the two have different names, so a call shows which
    // input it relies on.
    return TalentComDetailRouter::createModuleWithCompetitionId(competitionId);
}

std::shared_ptr<TalentComDetailViewController>
ModuleBuilder::createTalentComDetailModuleWithCompetition(CompetitionTalentEntityModel competition) {
    // The record is taken by value and moved on, so the caller's own competition object is
    // unaffected unless the caller moves it in.
    return TalentComDetailRouter::createModuleWithCompetition(std::move(competition));
}

std::shared_ptr<UploadGaleryViewController> ModuleBuilder::createUploadGaleryModule() {
    return UploadGaleryRouter::createModule();
}

std::shared_ptr<UploadPreviewViewController>
ModuleBuilder::createUploadPreviewModule(std::string urlVideo, platform::CMTime duration) {
    return UploadPreviewRouter::createModule(std::move(urlVideo), duration);
}

std::shared_ptr<CategoryTalentViewController> ModuleBuilder::createCategoryTalentModule() {
    return CategoryTalentRouter::createModule();
}

std::shared_ptr<HomeTalentViewController> ModuleBuilder::createHomeTalentModule() {
    return HomeTalentRouter::createModule();
}

std::shared_ptr<CompetitionTalentViewController> ModuleBuilder::createCompetitionTalentModule() {
    return CompetitionTalentRouter::createModule();
}

std::shared_ptr<UploadTalentViewController> ModuleBuilder::createUploadTalentModule() {
    return UploadTalentRouter::createModule();
}

std::shared_ptr<SearchTalentNewViewController> ModuleBuilder::createSearchTalentNewModule() {
    return SearchTalentNewRouter::createModule();
}

std::shared_ptr<UsersTalentNewViewController> ModuleBuilder::createUsersTalentNewModule() {
    return UsersTalentNewRouter::createModule();
}

std::shared_ptr<HomeTalentDetailViewController>
ModuleBuilder::createHomeTalentDetailModuleWithTalent(HomeTalentEntityModel talent,
                                                      HomeTalentDescriptionModel talentDetail) {
    // Both records are forward-declared in the header, so a caller must include their definitions
    // before it can pass them. They are moved separately, and neither is read here afterwards.
    return HomeTalentDetailRouter::createModuleWithTalent(std::move(talent), std::move(talentDetail));
}

std::shared_ptr<HomeTalentDetailViewController>
ModuleBuilder::createHomeTalentDetailModuleFromLink(std::int64_t competitionID, std::int64_t categoryID,
                                                    std::string headerName, bool isFromLink) {
    // Used when ids and a heading are at hand rather than loaded records. The competition id comes
    // before the category id, and isFromLink is passed through as given, so the function's name
    // does not force it to true.
    return HomeTalentDetailRouter::createModuleFromLink(competitionID, categoryID, std::move(headerName),
                                                        isFromLink);
}

std::shared_ptr<TalentEditDataProfileViewController>
ModuleBuilder::createTalentEditDataProfileModule(TalentEditProfileNavigationType navType) {
    // The header declares this scoped enum without its enumerators. That is enough to pass a value
    // along, but a caller that names one needs the full definition.
    return TalentEditDataProfileRouter::createModule(navType);
}

std::shared_ptr<TalentEditProfileViewController> ModuleBuilder::createTalentEditProfileModule() {
    return TalentEditProfileRouter::createModule();
}

std::shared_ptr<TalentSettingsViewController> ModuleBuilder::createTalentSettingsModule() {
    return TalentSettingsRouter::createModule();
}

std::shared_ptr<RectangleMediumViewController>
ModuleBuilder::createRectangleMediumModule(CardListOpening opening) {
    // No router is involved: the opening record goes straight into the view controller's
    // constructor, so what the list starts with is settled before the caller receives it.
    return std::make_shared<RectangleMediumViewController>(std::move(opening));
}

std::unique_ptr<EpisodePresenter> ModuleBuilder::createEpisodePresenter(EpisodeView* view) {
    // The caller becomes the sole owner of the presenter, while the view stays a plain pointer
    // that is not owned here. Because the header only forward-declares the presenter, code that
    // destroys this unique_ptr must include the presenter's own header, or the default deleter
    // will not compile. The extras, clip, my-list and related presenters follow the same rule.
    return std::make_unique<EpisodePresenter>(view);
}

std::unique_ptr<ExtrasPresenter> ModuleBuilder::createExtrasPresenter(ExtrasView* view) {
    return std::make_unique<ExtrasPresenter>(view);
}

std::unique_ptr<ClipPresenter> ModuleBuilder::createClipPresenter(ClipView* view) {
    return std::make_unique<ClipPresenter>(view);
}

std::unique_ptr<MyListPresenter> ModuleBuilder::createMyListPresenter(MyListView* view) {
    return std::make_unique<MyListPresenter>(view);
}

std::shared_ptr<ItemCatchUpTVPresenter> ModuleBuilder::createItemCatchUpTVPresenter(ItemCatchUpTVView* view) {
    // Ownership is shared here, unlike the unique_ptr presenters above, so several holders can
    // keep it alive. A shared_ptr also remembers how to delete its object from the moment of
    // creation, so releasing it does not need the complete type.
    return std::make_shared<ItemCatchUpTVPresenter>(view);
}

std::shared_ptr<ContactUsViewController> ModuleBuilder::createContactUsModule() {
    return std::make_shared<ContactUsViewController>();
}

std::shared_ptr<IGStoryPreviewController>
ModuleBuilder::createStoryPreviewModule(std::shared_ptr<IGStories> stories, int handPickedStoryIndex) {
    // The shared_ptr parameter is already a separate reference to the stories, and moving it
    // passes that reference on without another count change. The index is forwarded unchanged, and
    // nothing here compares it with the number of stories.
    return std::make_shared<IGStoryPreviewController>(std::move(stories), handPickedStoryIndex);
}

std::shared_ptr<QRCodeViewController> ModuleBuilder::createQRCodeModule() {
    return std::make_shared<QRCodeViewController>();
}

std::unique_ptr<RelatedPresenter> ModuleBuilder::createRelatedPresenter(RelatedView* view) {
    // Solely owned by the caller, who should keep it for as long as results are wanted; dropping
    // the returned pointer destroys the presenter at once.
    return std::make_unique<RelatedPresenter>(view);
}

std::shared_ptr<ExclusiveViewController> ModuleBuilder::createExclusiveModule() {
    return std::make_shared<ExclusiveViewController>();
}

std::shared_ptr<ProgramDetailController> ModuleBuilder::createProgramDetailModule(std::int64_t programId,
                                                                                  TypeAnalytic typeAnalytic) {
    // Creation goes through the class's static instantiate function instead of make_shared, so any
    // change to how this page is built belongs there. The analytics type travels with the
    // programme id.
    return ProgramDetailController::instantiate(programId, typeAnalytic);
}

void ModuleBuilder::openLoginModule(platform::UIViewController& opener, LoginSuccessDelegate* delegate) {
    // The opener is a reference and so must be an existing screen, whereas the delegate is a
    // pointer. With nothing returned, the caller gets no handle to the sign-in screen and learns
    // of its outcome through the delegate.
    LoginRouter::open(opener, delegate);
}

std::shared_ptr<InterestPresenter> ModuleBuilder::createInterestPresenter(InterestView* view) {
    return std::make_shared<InterestPresenter>(view);
}

std::shared_ptr<PhotoDetailViewController>
ModuleBuilder::createPhotoDetailModule(const std::vector<DataPhoto>& detailPhoto, const PhotoModel* dataPhoto,
                                       const std::vector<HeadlineModel>& dataList) {
    // A null dataPhoto becomes an empty optional; otherwise the model is copied, so the pointer is
    // not needed for the optional's contents after this expression. The explicit std::optional is
    // required because PhotoModel and std::nullopt have no common type for the conditional
    // operator. For example, photo search results with no answer to pass give nullptr, which
    // arrives as std::nullopt beside the two lists.
    return PhotoDetailViewController::instantiate(
        detailPhoto, dataPhoto ? std::optional<PhotoModel>(*dataPhoto) : std::nullopt, dataList);
}

} // namespace orvo
