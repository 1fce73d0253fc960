/*
 * Pins the requests that read, add and remove bookmarks. One table lists the target values with
 * their expected method, address, body and credential rule, and checkEach runs it for each stored
 * credential state. The calls share closely related paths, so the method, the last segments and
 * the query keys are what tell them apart.
 */
#include "Core/Network/MyListApi.hpp"

#include "TargetRequestCheck.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::testing {
namespace {

using namespace table;

// Query keys are expected in alphabetical order, whatever the order of the arguments. That order
// differs between targets: getBookmarkByOrder takes dir before order, getListBookmark takes order
// before dir, and swapping two strings would still compile.
std::vector<ExpectedRequest> myListCases() {
    // A type given as text must not alter the address around it. In the path a/b?c becomes
    // a%2Fb%3Fc, one segment with no query; in the DELETE query a&id=1 becomes a%26id%3D1, since a
    // raw & would add a second id beside the real one.
    return {
        expect<MyListApi>("getBookmark", MyListApi::getBookmark{}, "GET " + V1 + "/bookmark", noBody, T),
        expect<MyListApi>("getAllBookmark differs only in the path", MyListApi::getAllBookmark{},
                          "GET " + V1 + "/bookmarks", noBody, T),
        expect<MyListApi>("getBookmarkPageById", MyListApi::getBookmarkPageById{42},
                          "GET " + V1 + "/bookmark/42", noBody, T),
        expect<MyListApi>("getBookmarkPageBy", MyListApi::getBookmarkPageBy{42, "episode"},
                          "GET " + V1 + "/bookmark/42/episode", noBody, T),
        expect<MyListApi>("getBookmarkPageBy: the type stays one segment",
                          MyListApi::getBookmarkPageBy{42, "a/b?c"}, "GET " + V1 + "/bookmark/42/a%2Fb%3Fc",
                          noBody, T),
        expect<MyListApi>("addBookmarkPage: a JSON body and no query", MyListApi::addBookmarkPage{7, "clip"},
                          "POST " + V1 + "/bookmark", R"({"id":7,"type":"clip"})", T),
        expect<MyListApi>("removeBookmarkPage: the query of a DELETE, no body",
                          MyListApi::removeBookmarkPage{7, "extra"},
                          "DELETE " + V1 + "/bookmark?id=7&type=extra", noBody, T),
        expect<MyListApi>("removeBookmarkPage: the type is one value",
                          MyListApi::removeBookmarkPage{7, "a&id=1"},
                          "DELETE " + V1 + "/bookmark?id=7&type=a%26id%3D1", noBody, T),
        expect<MyListApi>("getBookmarkByOrder: dir and order under their own keys",
                          MyListApi::getBookmarkByOrder{1, 50, "ASC", "title"},
                          "GET " + V1 + "/bookmark?dir=ASC&length=50&order=title&page=1", noBody, T),
        expect<MyListApi>("getBookmarkByLatest", MyListApi::getBookmarkByLatest{1, 50, "date"},
                          "GET " + V1 + "/bookmark?length=50&order=date&page=1", noBody, T),
        expect<MyListApi>("getBookmarkPage", MyListApi::getBookmarkPage{2, 10},
                          "GET " + V1 + "/bookmark?length=10&page=2", noBody, T),
        expect<MyListApi>("getListBookmark", MyListApi::getListBookmark{1, 10, "date", "DESC"},
                          "GET " + V1 + "/listbookmark?dir=DESC&length=10&order=date&page=1", noBody, T),
    };
}

using MyListApiTest = StoredCredentialsTest;

TEST_P(MyListApiTest, EveryCaseSendsItsRequest) {
    checkEach(myListCases());
}

// Without this the TEST_P above has no parameters and its table is not run.
INSTANTIATE_TEST_SUITE_P(Credentials, MyListApiTest, kEveryStoredCredentials, StoredCredentialsName{});

} // namespace
} // namespace orvo::testing
