/*
 * Tests how route files are read and refused, first as text through FixtureFile::parse and then as
 * folders through FixtureStore::load. Both return an optional error message, so a test either
 * expects none or looks for fragments of it. The folder tests write their files into a sandbox,
 * load it into a new store and then look at the routes or the error.
 */
#include "support/TestSandbox.hpp"

#include "demo_service/FixtureStore.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using demo_service::FixtureRoute;
using demo_service::FixtureStore;

// The parent folders are made first because opening an ofstream does not create them. The stream
// is a temporary, so the file is closed before write returns.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(FixtureFile, RefusesMalformedFixturesNamingTheProblem) {
    struct Case {
        std::string text, expected;
    };
    // Each text breaks one rule, and the expected part is only a fragment of the message, so the
    // wording around it may change. Where it includes "routes[0]", the position of the faulty
    // route must be reported as well.
    const Case cases[] = {
        {"{", "not JSON"},
        {R"([])", R"(needs one key, "routes")"},
        {R"({"routes":[],"extra":1})", R"(needs one key, "routes")"},
        {R"({"routes":[{"response":{}}]})", R"(routes[0]: needs "response" and one of)"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a"},"graphql":{"operationName":"A"},"response":{}}]})",
         "one of"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a","querry":{}},"response":{}}]})",
         R"(routes[0].request: unknown key "querry")"},
        {R"({"routes":[{"request":{"method":"GET","path":"a"},"response":{}}]})", R"(starts with "/")"},
        {R"({"routes":[{"request":{"path":"/a"},"response":{}}]})", R"(needs "method")"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a","query":{"page":2}},"response":{}}]})",
         R"("query.page" must be a string)"},
        {R"({"routes":[{"graphql":{"variables":{}},"response":{}}]})", R"(needs "operationName")"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a"},"response":{"status":99}}]})",
         R"("status" must be an HTTP status code)"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a"},"response":{"body":{},"bodyText":"x"}}]})",
         "give only one of"},
        {R"({"routes":[{"request":{"method":"GET","path":"/a"},"response":{"bodyFile":"missing.json"}}]})",
         "missing.json does not exist"},
    };
    for (const auto& c : cases) {
        std::vector<FixtureRoute> routes;
        // The text is passed in directly and the path belongs to no file written here, yet each
        // message must contain it, so that a fault can be traced to its fixture.
        auto error = demo_service::FixtureFile::parse(c.text, "/fixtures/feature.routes.json", routes);
        ASSERT_TRUE(error) << c.text;
        EXPECT_NE(error->find("/fixtures/feature.routes.json"), std::string::npos) << *error;
        EXPECT_NE(error->find(c.expected), std::string::npos) << *error;
    }
}

TEST(FixtureStore, LoadsEveryRouteFileBelowTheFolderAndNothingElse) {
    support::TestSandbox sandbox;
    write(sandbox / "a.routes.json",
          R"({"routes":[{"request":{"method":"GET","path":"/a"},"response":{}}]})");
    write(sandbox / "feature/deeper/b.routes.json",
          R"({"routes":[{"graphql":{"operationName":"B"},"response":{"bodyFile":"b-body.json"}}]})");
    write(sandbox / "feature/deeper/b-body.json", R"({"routes":"this is an answer, not a fixture"})");
    write(sandbox / "notes.json", "not even JSON");

    FixtureStore store;
    auto error = store.load(sandbox.path());
    ASSERT_FALSE(error) << *error;
    // Four files give two routes. The other two would not pass as route files, one having a string
    // for "routes" and the other not being JSON, so load would return an error if it read them as
    // such.
    ASSERT_EQ(store.routes().size(), 2u);
    for (const auto& route : store.routes()) {
        if (route.bodyFile) {
            // The fixture says only "b-body.json", and the route must hold the path beside its own
            // route file, not one relative to the loaded folder.
            EXPECT_EQ(*route.bodyFile, sandbox / "feature/deeper/b-body.json");
        }
    }
}

TEST(FixtureStore, RefusesTheSameRouteInTwoFiles) {
    support::TestSandbox sandbox;
    const std::string route =
        R"({"routes":[{"request":{"method":"GET","path":"/a","query":{"p":"1"}},"response":{}}]})";
    write(sandbox / "one.routes.json", route);
    write(sandbox / "two.routes.json", route);
    FixtureStore store;
    auto error = store.load(sandbox.path());
    ASSERT_TRUE(error);
    // The message spells out the query too, since the query is part of what identifies the route.
    EXPECT_NE(error->find("GET /a?p=1 is in both"), std::string::npos) << *error;
    EXPECT_NE(error->find("two.routes.json"), std::string::npos) << *error;
}

} // namespace
