/*
 * Checks the analytics events of the account pages, and how the text a user signs in with is
 * sorted into email, phone or neither. Most events are checked through a table: small helpers
 * combine an event name, a pointer to the logging method and the expected keys into an EventCase,
 * and one test hands the whole table to checkFamily. In the expected values "#2" stands for the
 * second argument of the call, while a name with "$" stands for a value that does not come from
 * the arguments, such as the time. The remaining tests call the classifier directly and then log a
 * login and a registration, whose parameters follow the same three kinds.
 */
#include "AnalyticTestFixture.hpp"

#include "Analytics/UserIdentifierKind.hpp"

namespace analytics_test {
namespace {

using M = orvo::AnalyticManager;

// The numbers follow the argument order of the methods that share this set: content_name is the
// third argument, content_type the fourth and content_id the fifth. A method that takes the same
// values in another order needs its own list, as account_history_add_mylist_clicked does, where
// content_id is "#4" and content_type "#5".
const Keys accountContentKeys{{"users_id", "$users"},  {"program_id", "#1"},   {"program_name", "#2"},
                              {"content_name", "#3"},  {"content_type", "#4"}, {"content_id", "#5"},
                              {"date_time", "$millis"}};

// The method is a template parameter because pointers to members with different signatures are
// different types. positions(5) puts all five arguments under the not-available rule, so an empty
// one is expected as "N/A"; an event with an exception to that has to call row itself.
template <class Method> EventCase contentCase(std::string event, Method method) {
    return row(std::move(event), method, accountContentKeys, positions(5));
}

// Covers the events that describe a playable item with nine arguments, all under the not-available
// rule. The order differs from accountContentKeys: content_type comes first and program_name
// fourth, so the two helpers are not interchangeable even for the keys they have in common.
template <class Method> EventCase playCase(std::string event, Method method) {
    return row(std::move(event), method,
               withUser({{"content_type", "#1"},
                         {"content_id", "#2"},
                         {"content_name", "#3"},
                         {"program_name", "#4"},
                         {"genre", "#5"},
                         {"portrait_image", "#6"},
                         {"landscape_image", "#7"},
                         {"duration", "#8"},
                         {"video_duration", "#9"}}),
               positions(9));
}

// The rows that call row directly are the ones that differ from the shared shapes.
// account_history_content_clicked uses the shared keys but lists positions 1, 2, 4 and 5, which
// leaves the third argument, content_name, outside the not-available rule.
// account_history_clear_history_clicked has no content_type, so its content_id is "#3". Rows
// without a position list, such as edit_profile, expect no "N/A" replacement. edit_profile also
// takes its user_id from the first argument instead of from the stored user. When a method's
// parameters are reordered, the numbers here must move with them.
std::vector<EventCase> accountCases() {
    return {
        userOnly("account_clicked", &M::logAccountClicked),
        userOnly("account_signin_clicked", &M::logAccountSigninClicked),
        userOnly("account_edit_profile_clicked", &M::logAccountEditProfileClicked),
        userOnly("account_scan_qrcode_clicked", &M::logAccountScanQrcodeClicked),
        userOnly("account_history_clicked", &M::logAccountHistoryClicked),
        userOnly("account_mylist_clicked", &M::logAccountMylistClicked),
        userOnly("account_continue_watching_clicked", &M::logAccountContinueWatchingClicked),
        userOnly("account_tnc_clicked", &M::logAccountTncClicked),
        userOnly("account_privacy_policy_clicked", &M::logAccountPrivacyPolicyClicked),
        userOnly("account_contact_us_clicked", &M::logAccountContactUsClicked),
        userOnly("account_signout_clicked", &M::logAccountSignoutClicked),
        userOnly("account_history_back_clicked", &M::logAccountHistoryBackClicked),
        userOnly("account_continue_watching_back_clicked", &M::logAccountContinueWatchingBackClicked),
        userOnly("account_mylist_back_clicked", &M::logAccountMylistBackClicked),
        userOnly("account_tnc_back_clicked", &M::logAccountTncBackClicked),
        userOnly("account_privacy_policy_back_clicked", &M::logAccountPrivacyPolicyBackClicked),
        userOnly("account_contact_us_back_clicked", &M::logAccountContactUsBackClicked),
        userOnly("account_edit_profile_back_clicked", &M::logAccountEditProfileBackClicked),
        userOnly("account_history_filter_clicked", &M::logAccountHistoryFilterClicked),
        userOnly("account_history_filter_asc_clicked", &M::logAccountHistoryFilterAscClicked),
        userOnly("account_history_filter_latest_post_clicked", &M::logAccountHistoryFilterLatestPostClicked),
        userOnly("account_mylist_filter_clicked", &M::logAccountMylistFilterClicked),
        userOnly("account_mylist_filter_asc_clicked", &M::logAccountMylistFilterAscClicked),
        userOnly("account_mylist_filter_latest_post_clicked", &M::logAccountMylistFilterLatestPostClicked),
        userOnly("account_mylist_program_clicked", &M::logAccountMylistProgramClicked),
        userOnly("account_mylist_related_showmore_clicked", &M::logAccountMylistRelatedShowmoreClicked),
        userOnly("account_mylist_related_scroll_horizontal", &M::logAccountMylistRelatedScrollHorizontal),
        row("account_history_clear_history_clicked", &M::logAccountHistoryClearHistoryClicked,
            {{"date_time", "$millis"},
             {"users_id", "$users"},
             {"program_id", "#1"},
             {"program_name", "#2"},
             {"content_id", "#3"},
             {"content_name", "#4"}},
            positions(4)),
        row("account_history_content_clicked", &M::logAccountHistoryContentClicked, accountContentKeys,
            {1, 2, 4, 5}),
        row("account_history_add_mylist_clicked", &M::logAccountHistoryAddMylistClicked,
            {{"date_time", "$millis"},
             {"users_id", "$users"},
             {"program_id", "#1"},
             {"program_name", "#2"},
             {"content_name", "#3"},
             {"content_id", "#4"},
             {"content_type", "#5"}},
            positions(5)),
        contentCase("account_history_share_clicked", &M::logAccountHistoryShareClicked),
        contentCase("account_continue_watching_content_clicked",
                    &M::logAccountContinueWatchingContentClicked),
        contentCase("account_continue_watching_share_clicked", &M::logAccountContinueWatchingShareClicked),
        contentCase("account_mylist_content_clicked", &M::logAccountMylistContentClicked),
        contentCase("account_mylist_share_clicked", &M::logAccountMylistShareClicked),
        contentCase("account_mylist_related_program_clicked", &M::logAccountMylistRelatedProgramClicked),
        playCase("account_history_content_play", &M::logAccountHistoryContentPlay),
        playCase("account_continue_watching_content_play", &M::logAccountContinueWatchingContentPlay),
        playCase("account_mylist_content_play", &M::logAccountMylistContentPlay),
        playCase("account_continue_watching_remove_continue_watching_clicked",
                 &M::logAccountContinueWatchingRemoveContinueWatchingClicked),
        playCase("account_mylist_remove_mylist_clicked", &M::logAccountMylistRemoveMylistClicked),
        row("scan_qrcode", &M::logScanQrcode, {{"qr_code", "#1"}}),
        row("account_scan_qrcode", &M::logAccountScanQrcode,
            {{"date_time", "$millis"}, {"users_id", "$users"}, {"status", "#1"}}, {1}),
        row("edit_profile", &M::logEditProfile,
            {{"user_id", "#1"},
             {"email", "#2"},
             {"phone", "#3"},
             {"gender", "#4"},
             {"city", "#5"},
             {"bod", "#6"},
             {"username", "#7"}}),
        row("account_contact_us_form", &M::logAccountContactUsForm,
            {{"date_time", "$millis"}, {"message", "#1"}, {"users_id", "$users"}}),
    };
}

// The table is built inside the test body, so the cases are created after the fixture has been set
// up.
TEST_F(EventFamilyTest, AccountEventsCarryTheirKeysAndNotAvailableRule) {
    checkFamily(accountCases());
}

// Pins the classifier at its edges. The whole text has to match, so one trailing space turns a
// good address into other. The last part of the host must be 2 to 64 letters: 64 pass, 65 do not,
// and a digit as in "i2" fails. Some text must stand before the "@" and before the final dot, and
// a second "@" is refused. A phone number is digits alone, so a leading "+" or an inner space
// gives other, as does empty text.
TEST(UserIdentifierKindTest, TellsEmailAddressesFromPhoneNumbers) {
    using orvo::UserIdentifierKind;
    // The 200000-letter entry has nothing after its "@". It makes sure that very long input ends
    // with an answer; a matcher that recurses once per character could run out of stack here.
    const std::vector<std::pair<std::string, UserIdentifierKind>> cases{
        {"rani@orvo.id", UserIdentifierKind::email},
        {"Rani.Putri+tv@mail.co.id", UserIdentifierKind::email},
        {"a@b.c", UserIdentifierKind::other}, // one-letter last part
        {"a@b." + std::string(64, 'x'), UserIdentifierKind::email},
        {"a@b." + std::string(65, 'x'), UserIdentifierKind::other},
        {"a@..id", UserIdentifierKind::email}, // the host part may be a lone "."
        {"a@.id", UserIdentifierKind::other},
        {"a@id", UserIdentifierKind::other},
        {"a@@b.id", UserIdentifierKind::other},
        {"@b.id", UserIdentifierKind::other},
        {"rani@orvo.id ", UserIdentifierKind::other},
        {"rani@orvo.i2", UserIdentifierKind::other},
        {"081234567890", UserIdentifierKind::phone},
        {"+6281234567890", UserIdentifierKind::other},
        {"0812 3456", UserIdentifierKind::other},
        {"", UserIdentifierKind::other},
        {std::string(200000, 'a') + "@", UserIdentifierKind::other},
    };
    for (const auto& [identifier, kind] : cases) {
        // Only the first 40 characters go into the failure message, because one of the identifiers
        // is 200001 characters long. substr(0, 40) also accepts shorter and empty text.
        EXPECT_EQ(orvo::userIdentifierKind(identifier), kind) << identifier.substr(0, 40);
    }
}

TEST_F(AnalyticTest, LoginAddsTheIdentifierUnderItsKind) {
    const std::vector<std::pair<std::string, Parameters>> cases{
        {"rani@orvo.id", {{"user_id", "42"}, {"email", "rani@orvo.id"}}},
        {"081234567890", {{"user_id", "42"}, {"phone", "081234567890"}}},
        {"+6281234567890", {{"user_id", "42"}}},
        {"", {{"user_id", "42"}}},
    };
    for (const auto& [identifier, expected] : cases) {
        SCOPED_TRACE(identifier);
        // The manager is called once per round and a single event is then expected, so the event
        // of the previous round has to be cleared first.
        clearServiceLogs();
        manager().logLogin(identifier, "42");
        const auto sent = onlyEventSentToBoth();
        EXPECT_EQ(sent.name, "login");
        // Compares the complete set of parameters, so an extra email or phone key fails the test
        // just as a missing one does.
        EXPECT_EQ(sent.parameters, expected);
    }
}

// Interests are joined with a comma and no space, so "Drama" and "Musik" become "Drama,Musik". An
// empty list still sends the interest key, with empty text and not "N/A". The by key appears
// together with the email or phone key: "0812" gives phone and by "phone", while "rani" is of
// neither kind and gets neither key.
TEST_F(AnalyticTest, RegistrationJoinsInterestsAndSaysHowTheUserRegistered) {
    struct Case {
        std::string identifier;
        std::vector<std::string> interests;
        Parameters expected;
    };
    const std::vector<Case> cases{
        {"rani@orvo.id",
         {"Drama", "Musik"},
         {{"user_id", "7"}, {"interest", "Drama,Musik"}, {"email", "rani@orvo.id"}, {"by", "email"}}},
        {"0812", {}, {{"user_id", "7"}, {"interest", ""}, {"phone", "0812"}, {"by", "phone"}}},
        {"rani", {"Drama"}, {{"user_id", "7"}, {"interest", "Drama"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        clearServiceLogs();
        manager().logRegistrationInitiation(c.identifier, c.interests, "7");
        const auto sent = onlyEventSentToBoth();
        EXPECT_EQ(sent.name, "registration_initiation");
        EXPECT_EQ(sent.parameters, c.expected);
    }
}

} // namespace
} // namespace analytics_test
