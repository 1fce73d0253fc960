#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

struct FakeFieldView : ProfileFieldViewProtocol {
    std::vector<std::string> calls;
    void showLoadingView(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void showSuccess(const std::string& message) override { calls.push_back("success " + message); }
    void showError(const std::string& message) override { calls.push_back("error " + message); }
};

struct FakeFieldRequests : BirthdateInteractorInputProtocol,
                           FullNameInteractorInputProtocol,
                           GenderInteractorInputProtocol,
                           NicknameInteractorInputProtocol {
    std::vector<std::string> sent;
    void updateBirthdate(platform::Date date) override {
        sent.push_back("dob " + std::to_string(static_cast<long long>(date.timeIntervalSince1970)));
    }
    void updateFullName(const std::string& fullname) override { sent.push_back("fullname " + fullname); }
    void updateGender(const std::string& gender) override { sent.push_back("gender " + gender); }
    void updateNickname(const std::string& nickname) override { sent.push_back("nickname " + nickname); }
};

// One editor as the test drives it: its presenter over the fake page and the fake requests.
struct DrivenFieldEditor {
    std::function<void()> save;
    std::function<const ProfileFieldState&()> state;
    std::function<void(const std::string&)> accepted;
    std::function<void(const std::string&)> failed;
    std::function<void()> leave; // the page goes
};

template <class Presenter, class Requests>
DrivenFieldEditor drivenFieldEditor(std::shared_ptr<Presenter> presenter, FakeFieldView* view,
                                    std::shared_ptr<Requests> requests,
                                    std::function<void(Presenter&)> save) {
    presenter->view = view;
    presenter->interactor = requests;
    return DrivenFieldEditor{
        [presenter, save] { save(*presenter); },
        [presenter]() -> const ProfileFieldState& { return presenter->state(); },
        [presenter](const std::string& message) { presenter->didSaveField(message); },
        [presenter](const std::string& message) { presenter->didFailSavingField(message); },
        [presenter] { presenter->view = nullptr; }};
}

struct FieldEditorCase {
    const char* name;
    std::function<DrivenFieldEditor(FakeFieldView*, std::shared_ptr<FakeFieldRequests>)> make;
    const char* sent;
};

const std::vector<FieldEditorCase>& fieldEditors() {
    static const std::vector<FieldEditorCase> cases = {
        {"birth date",
         [](FakeFieldView* view, std::shared_ptr<FakeFieldRequests> requests) {
             return drivenFieldEditor<BirthdatePresenter>(
                 std::make_shared<BirthdatePresenter>(), view, requests,
                 [](BirthdatePresenter& p) { p.saveBirthdate(platform::Date{86400}); });
         },
         "dob 86400"},
        {"full name",
         [](FakeFieldView* view, std::shared_ptr<FakeFieldRequests> requests) {
             return drivenFieldEditor<FullNamePresenter>(
                 std::make_shared<FullNamePresenter>(), view, requests,
                 [](FullNamePresenter& p) { p.saveFullName("Dita Sari"); });
         },
         "fullname Dita Sari"},
        {"gender",
         [](FakeFieldView* view, std::shared_ptr<FakeFieldRequests> requests) {
             return drivenFieldEditor<GenderPresenter>(std::make_shared<GenderPresenter>(), view, requests,
                                                       [](GenderPresenter& p) { p.saveGender("female"); });
         },
         "gender female"},
        {"nickname",
         [](FakeFieldView* view, std::shared_ptr<FakeFieldRequests> requests) {
             return drivenFieldEditor<NicknamePresenter>(
                 std::make_shared<NicknamePresenter>(), view, requests,
                 [](NicknamePresenter& p) { p.saveNickname("dita"); });
         },
         "nickname dita"},
    };
    return cases;
}

// Every single-field drivenFieldEditor sends its one value behind the overlay and keeps where the save
// stands.
TEST(ProfileFieldPresenterTest, ASaveIsSentKeptAndShown) {
    for (const auto& c : fieldEditors()) {
        SCOPED_TRACE(c.name);
        FakeFieldView view;
        auto requests = std::make_shared<FakeFieldRequests>();
        DrivenFieldEditor field = c.make(&view, requests);
        EXPECT_FALSE(field.state().save) << "nothing sent yet";
        field.save();
        EXPECT_EQ(requests->sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(field.state().save->isLoading());
        field.failed("Name taken");
        EXPECT_EQ(*field.state().save->failure(), "Name taken");
        field.save();
        field.accepted("Saved");
        EXPECT_EQ(*field.state().save, LoadState<std::string>::loaded("Saved"));
        EXPECT_EQ(view.calls, (std::vector<std::string>{"loading", "idle", "error Name taken", "loading",
                                                        "idle", "success Saved"}));
    }
}

TEST(ProfileFieldPresenterTest, AnAnswerAfterThePageHasGoneIsKeptAndShownNowhere) {
    for (const auto& c : fieldEditors()) {
        SCOPED_TRACE(c.name);
        FakeFieldView view;
        DrivenFieldEditor field = c.make(&view, std::make_shared<FakeFieldRequests>());
        field.save();
        field.leave();
        field.accepted("Saved");
        EXPECT_EQ(*field.state().save, LoadState<std::string>::loaded("Saved"));
        EXPECT_EQ(view.calls, std::vector<std::string>{"loading"});
    }
}

} // namespace
} // namespace orvo::testing
