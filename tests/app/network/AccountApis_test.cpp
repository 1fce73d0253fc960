/*
 * Checks the requests that a handful of small account APIs build, by comparing each with a row of
 * expected method, URL and body. accountApiCases pairs a filled-in target with its expected text,
 * and the parameterised test passes the whole table to checkEach once for each stored-credentials
 * state. The wording shown for an unformed base needs no request, so a plain fixture checks it on
 * its own.
 */
#include "Core/Network/ForgotPasswordStep1Api.hpp"
#include "Core/Network/MoreApi.hpp"
#include "Core/Network/MoreWatchApi.hpp"
#include "Core/Network/MyListDetailApi.hpp"
#include "Core/Network/QRCodeApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

using M = MyListDetailApi;

// Text is percent-encoded in a URL but kept as typed in a JSON body. The order text "a&b" becomes
// order=a%26b, since a bare ampersand would start a new parameter, while the QR text keeps its &
// and = unchanged. The bookmark rows share one path and differ only in which query parameters
// follow it.
std::vector<ExpectedRequest> accountApiCases() {
    return {
        expect<MoreWatchApi>("listWatch", MoreWatchApi::listWatch{1, 10},
                             "GET " + V1 + "/continue-watching?page=1&length=10", noBody, T),
        expect<MoreApi>("logout signs with loginNew", MoreApi::logout{"dev-1", "ios"},
                        "POST " + V1 + "/logout", R"({"device_id":"dev-1","platform":"ios"})", L),
        expect<QRCodeApi>("scanQR", QRCodeApi::scanQR{"QR-42&x=1"}, "POST " + V1 + "/qrcode",
                          R"({"qrcode":"QR-42&x=1"})", T),
        expect<ForgotPasswordStep1Api>(
            "forgotPasswordEmail",
            ForgotPasswordStep1Api::forgotPasswordEmail{"ana@example.com", "dev-1", "ios"},
            "POST " + V1 + "/forgot-password",
            R"({"emailphone":"ana@example.com","device_id":"dev-1","platform":"ios"})", T),
        expect<M>("getListBookmarkById", M::getListBookmarkById{5}, "GET " + V1 + "/listbookmark/5", noBody,
                  T),
        expect<M>("getListBookmarkIdByPage", M::getListBookmarkIdByPage{5, 2, 10},
                  "GET " + V1 + "/listbookmark/5?page=2&length=10", noBody, T),
        expect<M>("getListBookmarkByOrder", M::getListBookmarkByOrder{5, 2, 10, "ASC", "title"},
                  "GET " + V1 + "/listbookmark/5?page=2&length=10&dir=ASC&order=title", noBody, T),
        expect<M>("getListBookmarkByOrder encodes its texts as values",
                  M::getListBookmarkByOrder{5, 2, 10, "ASC", "a&b"},
                  "GET " + V1 + "/listbookmark/5?page=2&length=10&dir=ASC&order=a%26b", noBody, T),
        expect<M>("getListBookmarkByLatest has no dir", M::getListBookmarkByLatest{5, 2, 10, "date"},
                  "GET " + V1 + "/listbookmark/5?page=2&length=10&order=date", noBody, T),
        expect<M>("getMyListDetail", M::getMyListDetail{5, 3, 10},
                  "GET " + V1 + "/listbookmark/5?page=3&length=10", noBody, T),
    };
}

using AccountApisTest = StoredCredentialsTest;

TEST_P(AccountApisTest, EveryCaseSendsItsRequest) {
    checkEach(accountApiCases());
}

// The TEST_P above has no parameters of its own and runs only through this instantiation.
INSTANTIATE_TEST_SUITE_P(StoredCredentials, AccountApisTest, kEveryStoredCredentials,
                         StoredCredentialsName());

using AccountApisRefusalTest = ServiceTestFixture;

// A default-built logout is enough here, because the message is read straight from the target
// without sending anything.
TEST_F(AccountApisRefusalTest, SignOutReportsAnUnformedBaseInItsOwnWords) {
    EXPECT_EQ(MoreApi(MoreApi::logout{}).invalidBaseMessage(), "error server in problem");
}

} // namespace
} // namespace orvo::testing
