#include "Core/Network/ForgotPasswordStep1Api.hpp"
#include "Core/Network/MoreApi.hpp"
#include "Core/Network/MoreWatchApi.hpp"
#include "Core/Network/MyListDetailApi.hpp"
#include "Core/Network/QRCodeApi.hpp"

#include "ServiceTestFixture.hpp"
#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

constexpr auto T = AuthorizationRule::token;
constexpr auto L = AuthorizationRule::loginNew;
const auto noBody = std::nullopt;

const std::string V1 = "https://api.dev.orvo.example/api/v1";

using M = MyListDetailApi;

std::vector<ExpectedRequest> accountCases() {
    return {
        expect("listWatch", MoreWatchApi::listWatch{1, 10}, "GET " + V1 + "/continue-watching?page=1&length=10",
               noBody, T),
        expect("logout signs with loginNew", MoreApi::logout{"dev-1", "ios"}, "POST " + V1 + "/logout",
               R"({"device_id":"dev-1","platform":"ios"})", L),
        expect("scanQR", QRCodeApi::scanQR{"QR-42&x=1"}, "POST " + V1 + "/qrcode", R"({"qrcode":"QR-42&x=1"})", T),
        expect("forgotPasswordEmail", ForgotPasswordStep1Api::forgotPasswordEmail{"ana@example.com", "dev-1", "ios"},
               "POST " + V1 + "/forgot-password",
               R"({"emailphone":"ana@example.com","device_id":"dev-1","platform":"ios"})", T),
        expect("getListBookmarkById", M::getListBookmarkById{5}, "GET " + V1 + "/listbookmark/5", noBody, T),
        expect("getListBookmarkIdByPage", M::getListBookmarkIdByPage{5, 2, 10},
               "GET " + V1 + "/listbookmark/5?page=2&length=10", noBody, T),
        expect("getListBookmarkByOrder", M::getListBookmarkByOrder{5, 2, 10, "ASC", "title"},
               "GET " + V1 + "/listbookmark/5?page=2&length=10&dir=ASC&order=title", noBody, T),
        expect("getListBookmarkByOrder encodes its texts as values", M::getListBookmarkByOrder{5, 2, 10, "ASC", "a&b"},
               "GET " + V1 + "/listbookmark/5?page=2&length=10&dir=ASC&order=a%26b", noBody, T),
        expect("getListBookmarkByLatest has no dir", M::getListBookmarkByLatest{5, 2, 10, "date"},
               "GET " + V1 + "/listbookmark/5?page=2&length=10&order=date", noBody, T),
        expect("getMyListDetail", M::getMyListDetail{5, 3, 10}, "GET " + V1 + "/listbookmark/5?page=3&length=10",
               noBody, T),
    };
}

class AccountApisTest : public ServiceTestFixture, public ::testing::WithParamInterface<StoredCredentials> {};

TEST_P(AccountApisTest, EveryCaseSendsItsRequest) {
    storeCredentials(GetParam());
    for (const auto& expected : accountCases()) {
        checkRequest(demo(), expected, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(StoredCredentials, AccountApisTest,
                         ::testing::Values(StoredCredentials::none, StoredCredentials::token,
                                           StoredCredentials::loginNew, StoredCredentials::both),
                         [](const auto& info) { return credentialsName(info.param); });

using AccountApisRefusalTest = ServiceTestFixture;

TEST_F(AccountApisRefusalTest, SignOutReportsAnUnformedBaseInItsOwnWords) {
    EXPECT_EQ(MoreApi(MoreApi::logout{}).invalidBaseMessage(), "error server in problem");
}

} // namespace
} // namespace orvo::testing
