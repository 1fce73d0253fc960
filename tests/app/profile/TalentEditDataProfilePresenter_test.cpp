// The datum editor's presenter over a recording screen and a fake interactor: how it judges the
// save and the two availability checks, and that only the text asked last is answered; no network
// and no window.
#include "Classes/UGC/TalentEditProfile/TalentEditDataProfilePresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

class RecordingDatumEditor : public TalentEditDataProfileViewProtocol {
public:
    void showSaveLoading(bool on) override { seen.push_back(std::string("saving ") + (on ? "on" : "off")); }
    void showCheckLoading(bool on) override {
        seen.push_back(std::string("checking ") + (on ? "on" : "off"));
    }
    void showSaveSuccess(const std::string& message) override { seen.push_back("saved " + message); }
    void showCheckSuccess(const std::string& message) override { seen.push_back("free " + message); }
    void showFailure(const std::string& message) override { seen.push_back("failed " + message); }
    std::vector<std::string> seen;
};

class FakeDatumInteractor : public TalentEditDataProfileInteractorInputProtocol {
public:
    void editUserProfile(const std::string& value, TalentEditProfileNavigationType) override {
        sent.push_back("save " + value);
    }
    void checkEmailPhone(const std::string& text) override { sent.push_back("email " + text); }
    void checkUserExist(const std::string& text) override { sent.push_back("phone " + text); }
    std::vector<std::string> sent;
};

NewRegisterEntity emailAnswer(std::optional<std::int64_t> code, std::string message) {
    NewRegisterEntity answer;
    if (code) {
        answer.status.emplace();
        answer.status->code = *code;
        answer.status->messageClient = std::move(message);
    }
    return answer;
}

class TalentEditDataProfilePresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter->view = screen.get();
        presenter->interactor = interactor;
    }

    std::unique_ptr<RecordingDatumEditor> screen = std::make_unique<RecordingDatumEditor>();
    std::shared_ptr<FakeDatumInteractor> interactor = std::make_shared<FakeDatumInteractor>();
    std::shared_ptr<TalentEditDataProfilePresenter> presenter =
        std::make_shared<TalentEditDataProfilePresenter>();
};

TEST_F(TalentEditDataProfilePresenterTest, ASaveShowsTheServicesTextOrTheFailure) {
    presenter->saveProfileData("dita", TalentEditProfileNavigationType::Username);
    NicknameEntity taken;
    taken.status.messageClient = "Saved";
    presenter->profileEditAnswered(taken);
    presenter->profileEditAnswered(ApiFailure{ApiFailure::Kind::status, "Nickname taken", 4});
    EXPECT_EQ(interactor->sent, std::vector<std::string>{"save dita"});
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"saving on", "saving off", "saved Saved", "saving off",
                                                      "failed Nickname taken"}));
}

TEST_F(TalentEditDataProfilePresenterTest, OneSaveAtATimeAndTheScreenLeftBeforeItsAnswer) {
    presenter->saveProfileData("dita", TalentEditProfileNavigationType::Username);
    presenter->saveProfileData("dita2", TalentEditProfileNavigationType::Username); // still on its way
    EXPECT_TRUE(presenter->state().isSaving);
    screen.reset();
    presenter->profileEditAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_FALSE(presenter->state().isSaving);
    presenter->saveProfileData("dita3", TalentEditProfileNavigationType::Username);
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"save dita", "save dita3"}));
}

TEST_F(TalentEditDataProfilePresenterTest,
       AnEmailCheckPassesOnlyWithStatusZeroAndAnUndecodableOneShowsNothing) {
    struct Case {
        std::string name;
        ApiOutcome<NewRegisterEntity> outcome;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"free", emailAnswer(0, "Available"), {"checking on", "free Available"}},
        {"taken", emailAnswer(11, "Already used"), {"checking on", "failed Already used"}},
        {"no status block", emailAnswer(std::nullopt, ""), {"checking on", "failed "}},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline", 0}, {"checking on", "failed offline"}},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, {"checking on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->seen.clear();
        presenter->checkEmail("a@b.co");
        presenter->emailPhoneChecked("a@b.co", c.outcome);
        presenter->emailPhoneChecked("a@b.co", c.outcome); // answered once only
        EXPECT_EQ(screen->seen, c.seen);
    }
}

TEST_F(TalentEditDataProfilePresenterTest, OnlyTheTextAskedLastIsAnswered) {
    presenter->checkPhone("62811");
    presenter->checkPhone("628112");
    presenter->userChecked("62811", PhoneNumberEntity{});
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"checking on", "checking on"}));
    presenter->userChecked("628112", ApiFailure{ApiFailure::Kind::status, "Number in use", 3});
    EXPECT_EQ(screen->seen.back(), "failed Number in use");
    EXPECT_FALSE(presenter->state().pendingCheck);
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"phone 62811", "phone 628112"}));
}

} // namespace
} // namespace orvo
