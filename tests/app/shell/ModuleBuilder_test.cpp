/*
 * Builds screens through ModuleBuilder and checks that the view controller, presenter, interactor
 * and router are connected and are freed together. Each table row calls one factory and passes its
 * result to probe(), which checks the references and returns one strong handle on the view
 * controller and weak handles on the rest. The parameterised test loads the view, drops the strong
 * handle and expects the weak ones to expire. A separate test checks that factory arguments are
 * stored before a view is loaded.
 */
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Pillar/PillarInteractor.hpp"
#include "App/Pillar/PillarPresenter.hpp"
#include "App/Pillar/PillarRouter.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Classes/CustomView/InterfaceKit.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentInteractor.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentPresenter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentRouter.hpp"
#include "Classes/UGC/TalentCategory/CategoryTalentViewController.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsInteractor.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsPresenter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsRouter.hpp"
#include "Classes/UGC/TalentComments/TalentCommentsViewController.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentInteractor.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentPresenter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentRouter.hpp"
#include "Classes/UGC/TalentCompetition/CompetitionTalentViewController.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailInteractor.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailPresenter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailRouter.hpp"
#include "Classes/UGC/TalentCompetitionDetail/TalentComDetailViewController.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileInteractor.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileRouter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfileViewController.hpp"
#include "Classes/UGC/TalentHome/HomeTalentInteractor.hpp"
#include "Classes/UGC/TalentHome/HomeTalentPresenter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentRouter.hpp"
#include "Classes/UGC/TalentHome/HomeTalentViewController.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailInteractor.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailPresenter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailRouter.hpp"
#include "Classes/UGC/TalentHomeDetail/HomeTalentDetailViewController.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentInteractor.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentRouter.hpp"
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentViewController.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewInteractor.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewPresenter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewRouter.hpp"
#include "Classes/UGC/TalentSearch/SearchTalentNewViewController.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewInteractor.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewRouter.hpp"
#include "Classes/UGC/TalentUsersNew/UsersTalentNewViewController.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentInteractor.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentPresenter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentRouter.hpp"
#include "Classes/UGC/TalentVideo/VideoTalentViewController.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryInteractor.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryPresenter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryRouter.hpp"
#include "Classes/UGC/Upload/UploadGalery/UploadGaleryViewController.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewInteractor.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewRouter.hpp"
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewViewController.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentInteractor.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentPresenter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentRouter.hpp"
#include "Classes/UGC/Upload/UploadTalent/UploadTalentViewController.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordInteractor.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordPresenter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordRouter.hpp"
#include "Classes/UI/Account/ChangePassword/ChangePasswordViewController.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyInteractor.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyPresenter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyRouter.hpp"
#include "Classes/UI/Account/EmailVerify/EmailVerifyViewController.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewInteractor.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewInteractor.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewRouter.hpp"
#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterInteractor.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterPresenter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterRouter.hpp"
#include "Classes/UI/Account/NewRegister/NewRegisterViewController.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyInteractor.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyPresenter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyRouter.hpp"
#include "Classes/UI/Account/PasswordVerify/PasswordVerifyViewController.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateRouter.hpp"
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdateViewController.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailRouter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailViewController.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameRouter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNameViewController.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderRouter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderViewController.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameInteractor.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameRouter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknameViewController.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberInteractor.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberRouter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberViewController.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormInteractor.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormPresenter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormRouter.hpp"
#include "Classes/UI/Account/RegisterForm/RegisterFormViewController.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewInteractor.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewPresenter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewRouter.hpp"
#include "Classes/UI/Account/SuccessView/SuccessViewViewController.hpp"
#include "Classes/UI/Account/Verify/VerifyInteractor.hpp"
#include "Classes/UI/Account/Verify/VerifyPresenter.hpp"
#include "Classes/UI/Account/Verify/VerifyRouter.hpp"
#include "Classes/UI/Account/Verify/VerifyViewController.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewInteractor.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewPresenter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewRouter.hpp"
#include "Classes/UI/Home/HomeNew/HomeNewViewController.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeInteractor.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomePresenter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeRouter.hpp"
#include "Classes/UI/LiveEvent/LiveEventHome/LiveEventHomeViewController.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewInteractor.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewRouter.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerInteractor.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerRouter.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerRouter.hpp"
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerViewController.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerInteractor.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerPresenter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerRouter.hpp"
#include "Classes/UI/Radio/RadioPlayer/RadioPlayerViewController.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvo {
namespace {

// What a test can still see of a module after it hands the view controller back.
struct ModuleProbe {
    // The one strong handle in the probe. While it is held the module lives, and releasing it is
    // what the lifetime test observes.
    std::shared_ptr<platform::UIViewController> view;
    // Weak, so the probe itself does not keep the part alive. The void type lets one struct serve
    // modules whose presenters, interactors and routers have unrelated types.
    std::weak_ptr<void> presenter;
    std::weak_ptr<void> interactor;
    std::weak_ptr<void> router;
    // Stays false when a part is missing or a reference points elsewhere; the other fields are
    // filled in once the parts exist, whether or not the references are right.
    bool wired = false;
};

// The presenter a view controller was given, read through its getter where it keeps it private.
template <class View> auto presenterOf(const View& view) {
    // The requirement holds when presenter can be called without arguments. A shared pointer held
    // as a public member cannot be called, so such a view controller takes the other branch. The
    // branch not chosen is discarded at compile time, which lets both forms share one template.
    if constexpr (requires { view.presenter(); }) {
        return view.presenter();
    } else {
        // The deduced return type is a value, not a reference, so the caller gets its own shared
        // pointer and holds the presenter for as long as it keeps that copy.
        return view.presenter;
    }
}

// Checks the module's references as the builder promises them and keeps weak handles on the
// parts, so that the test can see them go with the view controller.
template <class View> ModuleProbe probe(std::shared_ptr<View> view) {
    ModuleProbe result;
    // This strong copy lives until the function returns. It must not be stored in the result as a
    // shared pointer, or the presenter would outlive its view controller in the test.
    auto presenter = presenterOf(*view);
    // Checked in this order so that a missing presenter is not dereferenced. The early result has
    // wired false and no view, and the test's assertion on wired stops it before it uses that
    // view.
    if (!presenter || !presenter->interactor || !presenter->router) {
        return result;
    }
    // The view must not be loaded yet: a factory that touched it would run the screen's loading
    // code too early. The remaining terms follow the references back: presenter to view,
    // interactor to presenter, router to view controller. The interactor's output is locked first
    // because it is held weakly.
    result.wired = !view->isViewLoaded() && presenter->view.get() == view.get() &&
                   presenter->interactor->output.lock() == presenter &&
                   presenter->router->viewController.get() == view.get();
    // Converting to a weak handle adds no owner, so from here on the module's own references
    // decide how long the parts live.
    result.presenter = presenter;
    result.interactor = presenter->interactor;
    result.router = presenter->router;
    // Moved last, since the checks above still read through the pointer. Moving leaves no second
    // owner behind in this function.
    result.view = std::move(view);
    return result;
}

// One row of the factory table: the name shown in the test's name and the call that builds and
// probes the module.
struct FactoryCase {
    std::string name;
    // Runs inside the test body, not while the table is being made, so the fixture's SetUp has
    // finished before the factory is called. Wrapping the call in probe() also hides the view
    // controller's concrete type, which differs from row to row.
    std::function<ModuleProbe()> build;
};

// Combines the UIKit test environment with a table row as parameter; the test body reads its row
// through GetParam().
class ModuleBuilderTest : public support::UIKitFixture, public ::testing::WithParamInterface<FactoryCase> {
protected:
    void SetUp() override {
        support::UIKitFixture::SetUp();
        // Has to run before a view is loaded, because loading is when those screens look for the
        // state views. The base SetUp goes first so that registration happens in a prepared
        // environment.
        registerInterfaceKit(); // the state views some screens load, as the app's launch does
    }
};

TEST_P(ModuleBuilderTest, WiresTheModuleAndFreesItWithTheViewController) {
    // The factory's own pointer was moved into the probe, so module.view is the handle the test
    // has to release.
    auto module = GetParam().build();
    // An assertion and not an expectation: without wiring module.view may be empty, and the next
    // steps dereference it.
    ASSERT_TRUE(module.wired);
    // Taken while the module is alive, because the strong handle is given up below and expiry
    // could not be observed afterwards.
    std::weak_ptr<platform::UIViewController> view = module.view;

    // The screen loads from its interface file and shows its title.
    module.view->loadViewIfNeeded();
    // Releasing after loading matters: callbacks, delegates and data sources are often connected
    // while a view loads, and a strong reference back to the controller from one of them would
    // form a cycle that a freshly built module does not have.
    module.view.reset();

    // The four checks are expectations, so a leak reports which parts survived. A surviving view
    // controller usually keeps its presenter too, while a presenter surviving alone points to
    // another owner of that part.
    EXPECT_TRUE(view.expired());
    EXPECT_TRUE(module.presenter.expired());
    EXPECT_TRUE(module.interactor.expired());
    EXPECT_TRUE(module.router.expired());
}

// The table is written by hand, so a new factory is tested once a row is added here. Empty braces
// pass a default-made input, since this test looks at wiring and lifetime and not at content. The
// last argument makes the test names: the factory's name, an underscore and the row's position
// from 0, as in "createOtherUsersTalentModule_0". The position keeps names unique if a factory
// gets a second row.
INSTANTIATE_TEST_SUITE_P(
    EveryFactory, ModuleBuilderTest,
    ::testing::ValuesIn(std::vector<FactoryCase>{
        {"createOtherUsersTalentModule",
         [] { return probe(ModuleBuilder::createOtherUsersTalentModule(7)); }},
        {"createTalentCommentsModule", [] { return probe(ModuleBuilder::createTalentCommentsModule(1, 2)); }},
        {"createVideoTalentModule", [] { return probe(ModuleBuilder::createVideoTalentModule({})); }},
        {"createTalentComDetailModuleWithCompetitionId",
         [] { return probe(ModuleBuilder::createTalentComDetailModuleWithCompetitionId(5)); }},
        {"createTalentComDetailModuleWithCompetition",
         [] { return probe(ModuleBuilder::createTalentComDetailModuleWithCompetition({})); }},
        {"createUploadGaleryModule", [] { return probe(ModuleBuilder::createUploadGaleryModule()); }},
        {"createUploadPreviewModule",
         [] {
             // A time of 30 units at 1 unit per second, that is 30 seconds.
             return probe(
                 ModuleBuilder::createUploadPreviewModule("file:///v.mov", platform::CMTime::make(30, 1)));
         }},
        {"createPlayerDetailModule", [] { return probe(ModuleBuilder::createPlayerDetailModule({})); }},
        {"createCategoryTalentModule", [] { return probe(ModuleBuilder::createCategoryTalentModule()); }},
        {"createHomeNewModule",
         [] { return probe(ModuleBuilder::createHomeNewModule(false, 0, "", false)); }},
        {"createRadioPlayerModule", [] { return probe(ModuleBuilder::createRadioPlayerModule({})); }},
        {"createMiniRadioPlayerModule", [] { return probe(ModuleBuilder::createMiniRadioPlayerModule()); }},
        {"createHomeTalentModule", [] { return probe(ModuleBuilder::createHomeTalentModule()); }},
        {"createCompetitionTalentModule",
         [] { return probe(ModuleBuilder::createCompetitionTalentModule()); }},
        {"createUploadTalentModule", [] { return probe(ModuleBuilder::createUploadTalentModule()); }},
        {"createSearchTalentNewModule", [] { return probe(ModuleBuilder::createSearchTalentNewModule()); }},
        {"createUsersTalentNewModule", [] { return probe(ModuleBuilder::createUsersTalentNewModule()); }},
        {"createHomeTalentDetailModuleWithTalent",
         [] { return probe(ModuleBuilder::createHomeTalentDetailModuleWithTalent({}, {})); }},
        {"createHomeTalentDetailModuleFromLink",
         [] { return probe(ModuleBuilder::createHomeTalentDetailModuleFromLink(1, 2, "Dance", true)); }},
        {"createTalentEditDataProfileModule",
         [] {
             // The factory needs to know which field is edited; one choice is enough here, because
             // the wiring check does not look at the field.
             return probe(
                 ModuleBuilder::createTalentEditDataProfileModule(TalentEditProfileNavigationType::Email));
         }},
        {"createLoginNewModule", [] { return probe(ModuleBuilder::createLoginNewModule()); }},
        {"createNewRegisterModule", [] { return probe(ModuleBuilder::createNewRegisterModule()); }},
        {"createRegisterFormModule",
         [] { return probe(ModuleBuilder::createRegisterFormModule("u", "p", "+62")); }},
        {"createVerifyModule", [] { return probe(ModuleBuilder::createVerifyModule({})); }},
        {"createSuccessViewModule", [] { return probe(ModuleBuilder::createSuccessViewModule("register")); }},
        {"createInterestNewModule", [] { return probe(ModuleBuilder::createInterestNewModule()); }},
        {"createEmailVerifyModule", [] { return probe(ModuleBuilder::createEmailVerifyModule()); }},
        {"createPasswordVerifyModule",
         [] { return probe(ModuleBuilder::createPasswordVerifyModule("u", "123456", "+62")); }},
        {"createChangePasswordModule", [] { return probe(ModuleBuilder::createChangePasswordModule()); }},
        {"createEditProfileNewModule", [] { return probe(ModuleBuilder::createEditProfileNewModule()); }},
        {"createNicknameModule", [] { return probe(ModuleBuilder::createNicknameModule()); }},
        {"createBirthdateModule", [] { return probe(ModuleBuilder::createBirthdateModule()); }},
        {"createEmailModule", [] { return probe(ModuleBuilder::createEmailModule()); }},
        {"createFullNameModule", [] { return probe(ModuleBuilder::createFullNameModule()); }},
        {"createGenderModule", [] { return probe(ModuleBuilder::createGenderModule()); }},
        {"createPhoneNumberModule", [] { return probe(ModuleBuilder::createPhoneNumberModule()); }},
        {"createLiveEventHomeModule", [] { return probe(ModuleBuilder::createLiveEventHomeModule()); }},
        {"createNPlayerModule", [] { return probe(ModuleBuilder::createNPlayerModule()); }},
        {"createNPlayerModuleWithContent",
         [] {
             // The same view controller type as the row before, built through the factory that
             // also takes an item id, a title, an address and a content type.
             return probe(ModuleBuilder::createNPlayerModuleWithContent(
                 0, "Trailer", "https://cdn.example/t.m3u8", "Trailer"));
         }},
        {"createPillarModule", [] { return probe(ModuleBuilder::createPillarModule()); }},
    }),
    [](const auto& info) { return info.param.name + "_" + std::to_string(info.index); });

// Reads the inputs straight after building, with no view loaded in between, so a screen can rely
// on them as soon as its loading code runs.
TEST(ModuleBuilderInputs, StoreEveryInputBeforeTheViewLoads) {
    // False, 0 and the empty text are ordinary inputs here and must arrive as given.
    auto home = ModuleBuilder::createHomeNewModule(false, 0, "", false);
    EXPECT_EQ(home->presenter->state().input.isSubCategory, false);
    EXPECT_EQ(home->presenter->state().input.categoryId, 0);
    EXPECT_EQ(home->presenter->state().input.titleCategory, "");
    EXPECT_EQ(home->presenter->state().input.isSubCategoryInCategory, false);
    // Reading the state through the presenter must not have loaded the view either.
    EXPECT_FALSE(home->isViewLoaded());
    EXPECT_EQ(home->presenter->router->vc, nullptr);

    // A second module built while the first is still alive, with values that differ from the
    // defaults, so a factory ignoring its arguments would be noticed.
    auto category = ModuleBuilder::createHomeNewModule(true, 12, "Drama", false);
    EXPECT_EQ(category->presenter->state().input.categoryId, 12);
    EXPECT_EQ(category->presenter->state().input.titleCategory, "Drama");
    // Two modules must not share an interactor, or the replies for one screen could reach the
    // presenter of the other.
    EXPECT_NE(category->presenter->interactor, home->presenter->interactor);

    // Opening by id leaves the record empty, which tells the two ways of opening apart: here the
    // presenter knows the number 5 and nothing more about the competition.
    auto byId = ModuleBuilder::createTalentComDetailModuleWithCompetitionId(5);
    EXPECT_EQ(byId->presenter->competitionId, 5);
    EXPECT_FALSE(byId->presenter->competition);

    // The reverse case. Although the record carries the id 9, the presenter's separate
    // competitionId stays empty, so code that needs the id has to look in the record when one was
    // given.
    CompetitionTalentEntityModel competition;
    competition.id = 9;
    competition.title = "Dance";
    auto byRecord = ModuleBuilder::createTalentComDetailModuleWithCompetition(competition);
    EXPECT_FALSE(byRecord->presenter->competitionId);
    // The whole record is compared, so a field lost on the way to the presenter fails the test,
    // not just the id or the title.
    EXPECT_EQ(byRecord->presenter->competition, competition);

    // A player opened with an address. Its state is read from the view controller itself, whereas
    // the home screen's state above is read from its presenter.
    auto trailer =
        ModuleBuilder::createNPlayerModuleWithContent(0, "Trailer", "https://cdn.example/t.m3u8", "Trailer");
    // An id of 0 that was passed in is a value and is kept as one.
    EXPECT_EQ(trailer->state().itemId, 0);
    EXPECT_EQ(trailer->state().title, "Trailer");
    EXPECT_EQ(trailer->state().opened.urlLink, "https://cdn.example/t.m3u8");
    EXPECT_EQ(trailer->state().opened.contentType, "Trailer");
    // The plain factory leaves the item id unset, which is different from the 0 above. Code that
    // reads it must test whether it is present and not compare it with 0.
    EXPECT_FALSE(ModuleBuilder::createNPlayerModule()->state().itemId);

    // Two fields are set and the rest keep their defaults. Both are read back separately, which
    // would show one overwriting the other.
    VerifyInput verify;
    verify.username = "user@example.com";
    verify.phoneEditProfile = "0812345";
    // This view controller keeps its presenter behind a getter, the form that presenterOf()
    // handles with its first branch.
    auto verifyScreen = ModuleBuilder::createVerifyModule(verify);
    EXPECT_EQ(verifyScreen->presenter()->state().opened.username, "user@example.com");
    EXPECT_EQ(verifyScreen->presenter()->state().opened.phoneEditProfile, "0812345");

    // The builder leaves the router's window empty. The module is a temporary that lasts until the
    // end of the full expression, long enough for the comparison to read through it.
    EXPECT_EQ(ModuleBuilder::createUploadPreviewModule("file:///v.mov", platform::CMTime::make(30, 1))
                  ->presenter->router->window,
              nullptr);
    // The chosen field is stored on the view controller itself, so it is read without going
    // through the presenter.
    EXPECT_EQ(
        ModuleBuilder::createTalentEditDataProfileModule(TalentEditProfileNavigationType::Email)->navType,
        TalentEditProfileNavigationType::Email);
    EXPECT_EQ(ModuleBuilder::createPillarModule()->presenter->id, 0);
}

} // namespace
} // namespace orvo
