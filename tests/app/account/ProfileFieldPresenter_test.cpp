/*
 * Drives the profile field presenters against fake pages and fake request senders that log calls
 * as strings, so a test can compare whole sequences. The fakes only record; the test plays the
 * answering side itself through calls such as didSaveField, didFailSavingField and emailAnswered.
 * A save or check therefore stays loading until the test answers it. The outcome is read in two
 * places: the page's call list and the state the presenter keeps, which also has to be right when
 * the page is gone.
 */
#include "Classes/UI/Account/ProfileField/Birthdate/BirthdatePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Email/EmailPresenter.hpp"
#include "Classes/UI/Account/ProfileField/FullName/FullNamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/Gender/GenderPresenter.hpp"
#include "Classes/UI/Account/ProfileField/Nickname/NicknamePresenter.hpp"
#include "Classes/UI/Account/ProfileField/PhoneNumber/PhoneNumberPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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

// One object takes the requests of all four editors, and the first word of each line tells which
// call was made. It never answers, so a save stays open until the test reports a result.
struct FakeFieldRequests : BirthdateInteractorInputProtocol,
                           FullNameInteractorInputProtocol,
                           GenderInteractorInputProtocol,
                           NicknameInteractorInputProtocol {
    std::vector<std::string> sent;
    void updateBirthdate(platform::Date date) override {
        // The cast keeps whole seconds, because std::to_string on a floating-point value would add
        // decimals: Date{86400} becomes "dob 86400" and not "dob 86400.000000".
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

// Hides the presenter's type behind closures, so one loop can drive different presenter classes.
// Each closure holds the shared pointer, which keeps the presenter alive as long as the returned
// editor. Callers spell out Presenter because it cannot be deduced from a lambda passed for the
// std::function parameter.
template <class Presenter, class Requests>
DrivenFieldEditor drivenFieldEditor(std::shared_ptr<Presenter> presenter, FakeFieldView* view,
                                    std::shared_ptr<Requests> requests,
                                    std::function<void(Presenter&)> save) {
    presenter->view = view;
    presenter->interactor = requests;
    // The state closure names its reference return type; without it the lambda would return a
    // copy, and the std::function would hand out a reference to a dead temporary. The last closure
    // only clears the presenter's pointer. The fake page stays alive, so a test can still read its
    // calls.
    return DrivenFieldEditor{
        [presenter, save] { save(*presenter); },
        [presenter]() -> const ProfileFieldState& { return presenter->state(); },
        [presenter](const std::string& message) { presenter->didSaveField(message); },
        [presenter](const std::string& message) { presenter->didFailSavingField(message); },
        [presenter] { presenter->view = nullptr; }};
}

// make is a factory and not a finished editor, so each pass gets a new presenter with no save
// behind it. sent is the complete line the fake request logs, prefix included.
struct FieldEditorCase {
    const char* name;
    std::function<DrivenFieldEditor(FakeFieldView*, std::shared_ptr<FakeFieldRequests>)> make;
    const char* sent;
};

// Built on the first call and then reused. It holds only factories and literals, so nothing a test
// does to a presenter carries over to the next.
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
                 [](FullNamePresenter& p) { p.saveTapped("Dita Sari"); });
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
             return drivenFieldEditor<NicknamePresenter>(std::make_shared<NicknamePresenter>(), view,
                                                         requests,
                                                         [](NicknamePresenter& p) { p.saveTapped("dita"); });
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
        // The save state is empty until the first save, so the dereferences below are valid only
        // after field.save().
        EXPECT_FALSE(field.state().save) << "nothing sent yet";
        field.save();
        EXPECT_EQ(requests->sent, std::vector<std::string>{c.sent});
        EXPECT_TRUE(field.state().save->isLoading());
        field.failed("Name taken");
        EXPECT_EQ(*field.state().save->failure(), "Name taken");
        field.save();
        field.accepted("Saved");
        EXPECT_EQ(*field.state().save, LoadState<std::string>::loaded("Saved"));
        // In both results the overlay goes before the message appears, so each save logs three
        // calls: loading, idle, then the error or the success.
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
        // Not even idle follows: once the page is gone, the overlay is not taken down through it.
        EXPECT_EQ(view.calls, std::vector<std::string>{"loading"});
    }
}

// The text editors keep the field's text, whether Save takes it and what it sent: the stored value
// opens the field, each edit replaces it, and Save sends the text as typed (an empty one sends
// nothing). The nickname refuses a lone space (the field empties) and is enabled from four
// characters, an emoji counting one.
TEST(ProfileFieldPresenterTest, TextEditorsKeepTheFieldAndSendWhatSaveShows) {
    struct Case {
        const char* name;
        bool nickname;
        std::string stored;
        // Each edit is the field's whole new text and not the typed character: "ana." is followed
        // by "ana.new".
        std::vector<std::string> edits;
        std::string value; // kept after the edits, and what Save is tapped with
        bool valid;
        bool longEnough;                 // nickname only
        std::optional<std::string> sent; // as the request carries it
    };
    // Characters are not bytes: in UTF-8 the emoji takes four bytes, so "an😀" has six bytes but
    // three characters and stays below the limit, while "an😀a" reaches it. In the untrimmed row,
    // the first of the two spaces in "fullname  Ana " comes from the fake's prefix and the second
    // from the text.
    const std::vector<Case> cases = {
        {"full name stored", false, "Ana Lee", {}, "Ana Lee", true, false, "fullname Ana Lee"},
        {"one letter", false, "", {"A"}, "A", true, false, "fullname A"},
        {"full name cleared", false, "Ana Lee", {""}, "", false, false, std::nullopt},
        {"untrimmed", false, "", {" Ana "}, " Ana ", true, false, "fullname  Ana "},
        {"a lone space", true, "", {" "}, "", false, false, std::nullopt},
        {"a leading space", true, "", {" ana"}, " ana", true, true, "nickname  ana"},
        {"three characters", true, "", {"an😀"}, "an😀", true, false, "nickname an😀"},
        {"four characters", true, "", {"an😀a"}, "an😀a", true, true, "nickname an😀a"},
        {"nickname edited", true, "ana", {"ana.", "ana.new"}, "ana.new", true, true, "nickname ana.new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFieldView view;
        auto requests = std::make_shared<FakeFieldRequests>();
        FullNamePresenter fullname;
        NicknamePresenter nickname;
        fullname.view = nickname.view = &view;
        fullname.interactor = requests;
        nickname.interactor = requests;
        // A generic lambda, because the two presenters are separate types that offer the same
        // calls. The check that nothing is marked as sent has to come after the edits and before
        // saveTapped.
        const auto run = [&c](auto& presenter) {
            presenter.storedValueRead(c.stored);
            EXPECT_EQ(presenter.text().value, c.stored);
            EXPECT_EQ(presenter.text().valid, !c.stored.empty());
            bool kept = true;
            for (const auto& edit : c.edits) {
                kept = presenter.edited(edit);
            }
            EXPECT_EQ(presenter.text().value, c.value);
            // edited returns false when it refuses the text. The lone space compares " " with a
            // kept "", so false is expected; clearing a full name compares "" with "", so true is
            // expected even though the field is then not valid.
            EXPECT_EQ(kept, c.edits.empty() || c.edits.back() == c.value) << "a refused edit is told";
            EXPECT_EQ(presenter.text().valid, c.valid);
            EXPECT_FALSE(presenter.text().sent);
            presenter.saveTapped(c.value);
        };
        if (c.nickname) {
            run(nickname);
            // Length is told apart from validity and does not hold back saveTapped: "an😀" is too
            // short here, and its request is still expected below.
            EXPECT_EQ(nickname.longEnough(), c.longEnough);
        } else {
            run(fullname);
        }
        const ProfileTextState& text = c.nickname ? nickname.text() : fullname.text();
        if (c.sent) {
            EXPECT_EQ(requests->sent, std::vector<std::string>{*c.sent});
            EXPECT_EQ(text.sent, c.value);
            EXPECT_EQ(view.calls, std::vector<std::string>{"loading"});
        } else {
            EXPECT_TRUE(requests->sent.empty());
            EXPECT_FALSE(text.sent);
            EXPECT_TRUE(view.calls.empty()) << "no overlay for a Save that sends nothing";
        }
    }

    // Save takes the text on screen, whatever the edits said last.
    auto requests = std::make_shared<FakeFieldRequests>();
    // No view is set, so this save also has to work without a page.
    NicknamePresenter nickname;
    nickname.interactor = requests;
    nickname.storedValueRead("ana");
    nickname.saveTapped("dita");
    EXPECT_EQ(nickname.text().value, "dita");
    EXPECT_EQ(requests->sent, std::vector<std::string>{"nickname dita"});
}

// The birth date Save sends: the stored one until a pick on the wheel, the opening moment
// without one.
TEST(ProfileFieldPresenterTest, BirthDateSaveSendsTheStoredDateUntilAPick) {
    struct Case {
        const char* name;
        std::optional<platform::Date> stored;
        std::optional<platform::Date> picked;
        std::optional<std::string> sent; // none: the opening moment
    };
    const std::vector<Case> cases = {
        {"stored, untouched", platform::Date{86400}, std::nullopt, "dob 86400"},
        {"stored, then picked", platform::Date{86400}, platform::Date{172800}, "dob 172800"},
        {"none stored, picked", std::nullopt, platform::Date{172800}, "dob 172800"},
        {"none stored, untouched", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFieldView view;
        auto requests = std::make_shared<FakeFieldRequests>();
        // Taken before the presenter exists, so whatever moment it opens on lies between this
        // value and the now() read further down.
        const platform::Date opening = platform::Date::now();
        BirthdatePresenter presenter;
        presenter.view = &view;
        presenter.interactor = requests;
        presenter.storedDateRead(c.stored);
        if (c.picked) {
            presenter.datePicked(*c.picked);
        }
        // A pick changes the selected date only: with nothing stored and 172800 picked, stored
        // stays empty.
        EXPECT_EQ(presenter.choice().stored.has_value(), c.stored.has_value());
        const double selected = presenter.choice().selected.timeIntervalSince1970;
        if (!c.sent) {
            EXPECT_GE(selected, opening.timeIntervalSince1970);
            EXPECT_LE(selected, platform::Date::now().timeIntervalSince1970);
        }
        presenter.saveTapped();
        // For the row with no fixed date, the expected line is built from the selected moment, cut
        // to whole seconds as the fake does, so a fraction of a second cannot cause a mismatch.
        const std::string sent = c.sent.value_or("dob " + std::to_string(static_cast<long long>(selected)));
        EXPECT_EQ(requests->sent, std::vector<std::string>{sent});
    }
}

// The gender wheel starts on the stored gender's row when it has one; Save sends the shown text in
// lower case and nothing for an empty field.
TEST(ProfileFieldPresenterTest, GenderWheelRowAndWhatSaveSends) {
    struct Case {
        std::optional<std::string> stored;
        std::string shown;
        int row;
    };
    // Row 0 is also the fallback: "other" and a missing gender both land there, so the row alone
    // does not tell what is stored. The shown text does, as "Other" and "" differ from "Male".
    const std::vector<Case> cases = {
        {"female", "Female", 1}, {"male", "Male", 0}, {"other", "Other", 0}, {std::nullopt, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("none"));
        GenderPresenter presenter;
        EXPECT_EQ(presenter.storedGenderRead(c.stored), c.shown);
        EXPECT_EQ(presenter.choice().selectedRow, c.row);
    }
    EXPECT_EQ(GenderPresenter::rowTitle(1), "Female");
    EXPECT_EQ(GenderPresenter::rowTitle(2), std::nullopt);
    EXPECT_EQ(GenderPresenter::rowTitle(-1), std::nullopt);

    FakeFieldView view;
    auto requests = std::make_shared<FakeFieldRequests>();
    GenderPresenter presenter;
    presenter.view = &view;
    presenter.interactor = requests;
    presenter.rowPicked(1);
    EXPECT_EQ(presenter.choice().selectedRow, 1);
    // Save goes by the text it is given and not by the wheel: row 1 is picked, yet the empty text
    // sends nothing.
    presenter.saveTapped("");
    EXPECT_TRUE(requests->sent.empty()) << "an empty field sends nothing";
    presenter.saveTapped("Female");
    EXPECT_EQ(requests->sent, std::vector<std::string>{"gender female"});
}

// One page double serves both check editors, so their calls land in one list in the order they
// happen.
struct FakeCheckView : EmailViewProtocol, PhoneNumberViewProtocol {
    std::vector<std::string> calls;
    void showChecking() override { calls.push_back("checking"); }
    void showEmailAvailable(const std::string& address, const std::string& message) override {
        calls.push_back("free " + address + " " + message);
    }
    void showEmailUnavailable(const std::string& address, const std::string& message) override {
        calls.push_back("taken " + address + " " + message);
    }
    void showPhoneNumberAnswer(const std::string& username, bool available,
                               const std::string& message) override {
        calls.push_back((available ? "free " : "taken ") + username + " " + message);
    }
    void showCountryCodes(const CountryCodeModel& countries) override {
        calls.push_back("countries " + std::to_string(countries.data.size()));
    }
};

struct FakeCheckRequests : EmailInteractorInputProtocol, PhoneNumberInteractorInputProtocol {
    std::vector<std::string> sent;
    void checkEmail(const std::string& address) override { sent.push_back("check " + address); }
    void checkPhoneNumber(const std::string& username) override { sent.push_back("check " + username); }
    void getCountryCode() override { sent.push_back("countries"); }
};

PhoneNumberEntity freeAnswer() {
    PhoneNumberEntity entity;
    entity.status.messageClient = "available";
    return entity;
}

// A taken name arrives as a failure and not as an entity: its message is shown after "taken" and,
// for the name asked last, kept as the check's failure text.
const ApiFailure kTaken{ApiFailure::Kind::status, "already used", 3};

// The check editors keep the address or number asked last; an answer for an older one is still
// shown (the page drops it) but does not change the kept check.
TEST(ProfileFieldCheckPresenterTest, TheCheckOfTheNameAskedLastIsKept) {
    FakeCheckView view;
    auto requests = std::make_shared<FakeCheckRequests>();
    EmailPresenter email;
    email.view = &view;
    email.interactor = requests;
    PhoneNumberPresenter phone;
    phone.view = &view;
    phone.interactor = requests;
    EXPECT_FALSE(email.state().check || phone.state().check || phone.state().countries);

    email.checkEmail("old@orvo.example");
    email.checkEmail("new@orvo.example");
    phone.checkPhoneNumber("62811");
    phone.getCountryCode();
    EXPECT_EQ(requests->sent, (std::vector<std::string>{"check old@orvo.example", "check new@orvo.example",
                                                        "check 62811", "countries"}));
    EXPECT_EQ(email.state().asked, "new@orvo.example");
    EXPECT_TRUE(email.state().check->isLoading());
    EXPECT_TRUE(phone.state().countries->isLoading());

    // The answer carries the address it was asked for. It differs from the one asked last, so the
    // check stays loading even though the page is told.
    email.emailAnswered("old@orvo.example", kTaken);
    EXPECT_TRUE(email.state().check->isLoading());
    email.emailAnswered("new@orvo.example", freeAnswer());
    EXPECT_NE(email.state().check->value(), nullptr);
    phone.phoneNumberAnswered("62811", kTaken);
    EXPECT_EQ(*phone.state().check->failure(), "already used");
    phone.countryCodesAnswered(CountryCodeModel{{DataCountryCode{}}, {}});
    EXPECT_EQ(phone.state().countries->value()->data.size(), 1u);
    // checking appears twice, once for each email check; the phone check and the country request
    // add no such call.
    EXPECT_EQ(view.calls, (std::vector<std::string>{
                              "checking", "checking", "taken old@orvo.example already used",
                              "free new@orvo.example available", "taken 62811 already used", "countries 1"}));
}

TEST(ProfileFieldCheckPresenterTest, AnAnswerAfterThePageHasGoneIsKeptAndShownNowhere) {
    auto view = std::make_unique<FakeCheckView>();
    PhoneNumberPresenter phone;
    phone.view = view.get();
    phone.interactor = std::make_shared<FakeCheckRequests>();
    phone.checkPhoneNumber("62811");
    // Destroying the page is enough, without touching phone.view: the presenter's pointer is
    // expected to read as empty afterwards, so the answers below find no page.
    view.reset();
    phone.phoneNumberAnswered("62811", freeAnswer());
    // getCountryCode was not called first, yet the failure is still kept.
    phone.countryCodesAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_FALSE(phone.view);
    EXPECT_NE(phone.state().check->value(), nullptr);
    EXPECT_EQ(*phone.state().countries->failure(), "offline");
}

} // namespace
} // namespace orvo::testing
