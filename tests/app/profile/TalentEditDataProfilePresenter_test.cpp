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

// A request's state as the screen draws it: `onItsWay`, `done` with the text, or "failed" with it.
std::string shown(const LoadState<std::string>& state, const char* onItsWay, const char* done) {
    if (state.isLoading()) {
        return onItsWay;
    }
    // A loaded state only needs a value to be present, so an empty text still gives "saved " with
    // its trailing space.
    return state.value() ? done + (" " + *state.value()) : "failed " + *state.failure();
}

// Puts saves and checks in one list, which keeps their order; the different words tell them apart.
class RecordingDatumEditor : public TalentEditDataProfileViewProtocol {
public:
    void drawSave(const LoadState<std::string>& save) override {
        seen.push_back(shown(save, "saving", "saved"));
    }
    void drawCheck(const LoadState<std::string>& check) override {
        seen.push_back(shown(check, "checking", "free"));
    }
    std::vector<std::string> seen;
};

class FakeDatumInteractor : public TalentEditDataProfileInteractorInputProtocol {
public:
    // The navigation type is dropped, so the tests check the text sent but not the type passed
    // along with it.
    void editUserProfile(const std::string& value, TalentEditProfileNavigationType) override {
        sent.push_back("save " + value);
    }
    // The prefixes tell the interactor's calls apart, which the phone test relies on.
    void checkEmailPhone(const std::string& text) override { sent.push_back("email " + text); }
    void checkUserExist(const std::string& text) override { sent.push_back("phone " + text); }
    std::vector<std::string> sent;
};

// Without a code the answer has no status block at all, and the message is dropped.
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
        // Only the fixture owns the screen, so a test can destroy it while the presenter lives on.
        presenter->view = screen.get();
        presenter->interactor = interactor;
    }

    std::unique_ptr<RecordingDatumEditor> screen = std::make_unique<RecordingDatumEditor>();
    std::shared_ptr<FakeDatumInteractor> interactor = std::make_shared<FakeDatumInteractor>();
    std::shared_ptr<TalentEditDataProfilePresenter> presenter =
        std::make_shared<TalentEditDataProfilePresenter>();
};

// Status is a plain member here, not optional as in the email answer, and only its message is set.
NicknameEntity saveAnswer(std::string message) {
    NicknameEntity taken;
    taken.status.messageClient = std::move(message);
    return taken;
}

TEST_F(TalentEditDataProfilePresenterTest, ASaveIsKeptAndDrawnWithTheServicesTextOrTheFailure) {
    struct Case {
        std::string name;
        ApiOutcome<NicknameEntity> outcome;
        LoadState<std::string> kept;
        std::string seen;
    };
    // An answer that decoded counts as saved and its message is kept even when empty, while a
    // failure keeps its own message, whether of the status or the decode kind.
    const std::vector<Case> cases = {
        {"taken", saveAnswer("Saved"), LoadState<std::string>::loaded("Saved"), "saved Saved"},
        {"taken without a text", saveAnswer(""), LoadState<std::string>::loaded(""), "saved "},
        {"refused", ApiFailure{ApiFailure::Kind::status, "Nickname taken", 4},
         LoadState<std::string>::failed("Nickname taken"), "failed Nickname taken"},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0},
         LoadState<std::string>::failed("Internal Error"), "failed Internal Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->seen.clear();
        interactor->sent.clear();
        presenter->saveProfileData("dita", TalentEditProfileNavigationType::Username);
        EXPECT_TRUE(presenter->state().isSaving());
        // The answer ends the save, and without that the next row's save would not be sent.
        presenter->profileEditAnswered(c.outcome);
        EXPECT_EQ(interactor->sent, std::vector<std::string>{"save dita"});
        EXPECT_EQ(*presenter->state().save, c.kept);
        EXPECT_EQ(screen->seen, (std::vector<std::string>{"saving", c.seen}));
    }
}

TEST_F(TalentEditDataProfilePresenterTest, OneSaveAtATimeAndTheScreenLeftBeforeItsAnswer) {
    presenter->saveProfileData("dita", TalentEditProfileNavigationType::Username);
    presenter->saveProfileData("dita2", TalentEditProfileNavigationType::Username); // still on its way
    EXPECT_TRUE(presenter->state().isSaving());
    screen.reset();
    // Nobody is left to draw the failure, yet it must end the save; otherwise saving would stay on
    // and dita3 would be ignored as dita2 was.
    presenter->profileEditAnswered(ApiFailure{ApiFailure::Kind::network, "offline", 0});
    EXPECT_FALSE(presenter->state().isSaving());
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
    // Decoding is not enough here, unlike for a save: code 0 passes, 11 fails with its message,
    // and a missing status block fails with an empty text. Of the two failures the network one is
    // drawn, while the undecodable one leaves the check loading.
    const std::vector<Case> cases = {
        {"free", emailAnswer(0, "Available"), {"checking", "free Available"}},
        {"taken", emailAnswer(11, "Already used"), {"checking", "failed Already used"}},
        {"no status block", emailAnswer(std::nullopt, ""), {"checking", "failed "}},
        {"offline", ApiFailure{ApiFailure::Kind::network, "offline", 0}, {"checking", "failed offline"}},
        {"undecodable", ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0}, {"checking"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen->seen.clear();
        presenter->checkEmail("a@b.co");
        presenter->emailPhoneChecked("a@b.co", c.outcome);
        presenter->emailPhoneChecked("a@b.co", c.outcome); // answered once only
        EXPECT_EQ(screen->seen, c.seen);
        // One entry means only the first draw happened, which is the undecodable row; the others
        // have two and must no longer be loading.
        EXPECT_EQ(presenter->state().check->isLoading(), c.seen.size() == 1)
            << "an undecodable one is waited on";
    }
}

// Answers carry the text they are for, and the one asked last decides whether they count. Here
// 62811 is overtaken by 628112, so its answer must draw nothing.
TEST_F(TalentEditDataProfilePresenterTest, OnlyTheTextAskedLastIsAnswered) {
    presenter->checkPhone("62811");
    presenter->checkPhone("628112");
    presenter->userChecked("62811", PhoneNumberEntity{});
    EXPECT_EQ(screen->seen, (std::vector<std::string>{"checking", "checking"}));
    presenter->userChecked("628112", ApiFailure{ApiFailure::Kind::status, "Number in use", 3});
    EXPECT_EQ(screen->seen.back(), "failed Number in use");
    // The matching answer ends the wait, and its result stays in the state.
    EXPECT_FALSE(presenter->state().pendingCheck);
    EXPECT_EQ(*presenter->state().check, LoadState<std::string>::failed("Number in use"));
    // Both checks went out: the newer one does not hold back the older, only the older answer is
    // dropped.
    EXPECT_EQ(interactor->sent, (std::vector<std::string>{"phone 62811", "phone 628112"}));
    presenter->checkPhone("6281");
    // Forgetting drops the check itself, not only the wait for it: the late answer finds nothing
    // to match and the state stays empty.
    presenter->forgetPendingCheck();
    presenter->userChecked("6281", PhoneNumberEntity{});
    EXPECT_FALSE(presenter->state().check) << "the text changed: the answer counts for nothing";
}

} // namespace
} // namespace orvo
