/*
 * Loads the demo service's default fixtures into a FixtureStore, asks it for programme pages and
 * lists, and compares the ids and titles in the answers. A second source is a walk over the JSON
 * files themselves, which also finds titles in items that no request here asks for. The walk
 * gathers the titles used for each programme id, and the tests then hold them against each other
 * and against the detail pages. The check for missing pages takes its folder as a parameter, so
 * the last test can run it on small folders written for the purpose.
 */
#include "support/TestSandbox.hpp"

#include "demo_service/DemoService.hpp"
#include "demo_service/FixtureStore.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

// The shipped fixtures tell one story: what a programme's page lists (its episodes, extras, clips,
// photos and seasons) belongs to that programme, and a programme id names one programme wherever
// an item refers to it.
namespace {

using demo_service::DemoService;
using demo_service::FixtureStore;

// The identity that listed items are held against. Both values come from the data of a detail
// answer, not from the path that was asked.
struct Programme {
    long long id = 0;
    std::string title;
};

// The JSON `store` answers a GET with, or null when nothing answers it with JSON.
boost::json::value answerTo(const FixtureStore& store, const std::string& path,
                            const std::map<std::string, std::string>& query = {}) {
    demo_service::RecordedRequest request;
    request.method = "GET";
    request.host = "api.orvo.example";
    request.path = path;
    // The query is given twice, as separate items and as raw text, where {"season", "2"} becomes
    // "season=2". Nothing is percent-encoded here, so names and values must not need it.
    for (const auto& [name, value] : query) {
        request.queryItems.emplace(name, value);
        request.query += (request.query.empty() ? "" : "&") + name + "=" + value;
    }
    auto response = store.answer(request, std::nullopt);
    // A missing answer, a status other than 200 and another content type all end as null, so
    // callers test is_object() before looking inside. The content type is compared whole, so one
    // with a charset suffix would count as not JSON.
    if (!response || response->status != 200 || response->contentType != "application/json") {
        return nullptr;
    }
    // With an error code the parser does not throw on a malformed body, and the result is null
    // like the other cases.
    boost::system::error_code error;
    auto value = boost::json::parse(response->body, error);
    return error ? boost::json::value() : value;
}

class ShippedFixtures : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs against a store
    // that did not load.
    void SetUp() override {
        auto error = store.load(DemoService::defaultFixturesDir());
        ASSERT_FALSE(error) << *error;
    }

    boost::json::value get(const std::string& path,
                           const std::map<std::string, std::string>& query = {}) const {
        return answerTo(store, path, query);
    }

    // Every programme a detail route answers for under its own id.
    std::vector<Programme> programmesWithPages() const {
        std::set<long long> ids{0};
        const std::regex detailPath(R"(/api/v1/program/(\d+)/detail)");
        for (const auto& route : store.routes()) {
            std::smatch match;
            if (std::regex_match(route.pattern.path, match, detailPath)) {
                ids.insert(std::stoll(match[1]));
            }
        }
        // Keyed by the id in the answer, not the id asked for. If asking for 0 and for 70 both
        // answer programme 70, emplace keeps the first and the programme is checked once.
        std::map<long long, Programme> found;
        for (long long asked : ids) {
            auto detail = get("/api/v1/program/" + std::to_string(asked) + "/detail");
            const auto* data = detail.is_object() ? detail.as_object().if_contains("data") : nullptr;
            if (data && data->is_object() && data->as_object().contains("id")) {
                Programme programme{data->at("id").to_number<long long>(),
                                    std::string(data->at("title").as_string())};
                found.emplace(programme.id, programme);
            }
        }
        std::vector<Programme> out;
        for (const auto& [id, programme] : found) {
            out.push_back(programme);
        }
        return out;
    }

    FixtureStore store;
};

// What is wrong with one listed item of `programme`, or "".
std::string misfit(const boost::json::object& item, const Programme& programme) {
    // Only keys that are present are judged, so an item that names no programme passes. The first
    // mismatch is returned: an item with program_id 72 listed under programme 70 gives "program_id
    // 72".
    if (const auto* id = item.if_contains("program_id"); id && id->to_number<long long>() != programme.id) {
        return "program_id " + boost::json::serialize(*id);
    }
    if (const auto* title = item.if_contains("program_title");
        title && title->is_string() && title->as_string() != programme.title) {
        return "program_title " + boost::json::serialize(*title);
    }
    // "Programme: Episode 1" names the programme it belongs to.
    if (const auto* title = item.if_contains("title"); title && title->is_string()) {
        std::string text(title->as_string());
        // The text before the first ": " must be exactly the programme's title. Under "Salt Road",
        // "Salt Road: Episode 1" passes and so does a plain "Episode 1", but "Interview: Episode
        // 1" is reported, so a listed title may use ": " only after the programme's name.
        auto colon = text.find(": ");
        if (colon != std::string::npos && text.substr(0, colon) != programme.title) {
            return "title \"" + text + "\"";
        }
    }
    return "";
}

TEST_F(ShippedFixtures, AProgrammesPageListsOnlyItsOwnItems) {
    auto programmes = programmesWithPages();
    // With no programmes the loops below would pass without checking anything, and with only one
    // there would be no other programme for its items to be confused with.
    ASSERT_GE(programmes.size(), 2u);
    for (const auto& programme : programmes) {
        const std::string base = "/api/v1/program/" + std::to_string(programme.id);
        std::vector<std::pair<std::string, std::map<std::string, std::string>>> lists = {
            {base + "/episode", {}},
            {base + "/extra", {}},
            {base + "/clip", {}},
            {base + "/photo", {}},
            {base + "/season", {}}};
        // Seasons are read before the lists are walked because each one adds a further episode
        // list: season 2 adds the episode path with season=2, which can have a different answer
        // from the unfiltered list.
        auto seasons = get(base + "/season");
        if (const auto* data = seasons.is_object() ? seasons.as_object().if_contains("data") : nullptr;
            data && data->is_array()) {
            for (const auto& season : data->as_array()) {
                lists.push_back(
                    {base + "/episode", {{"season", std::to_string(season.at("season").to_number<int>())}}});
            }
        }
        for (const auto& [path, query] : lists) {
            // The last part of the path, so "/api/v1/program/70/clip" gives "clip". It decides
            // below whether an item has a page of its own to check.
            const std::string kind = path.substr(path.rfind('/') + 1);
            auto answer = get(path, query);
            const auto* data = answer.is_object() ? answer.as_object().if_contains("data") : nullptr;
            // A programme need not have all of these lists, so one that is not answered with an
            // array is passed over rather than failed.
            if (!data || !data->is_array()) {
                continue;
            }
            for (const auto& item : data->as_array()) {
                EXPECT_EQ(misfit(item.as_object(), programme), "")
                    << programme.title << " (" << programme.id << "): " << path
                    << (query.empty() ? "" : "?season=" + query.begin()->second) << " lists "
                    << boost::json::serialize(item.as_object().contains("title") ? item.at("title") : item);
                // The item's own page (the player's) and its link belong to the programme too.
                if (kind == "episode" || kind == "extra" || kind == "clip") {
                    // Serializing writes a numeric id bare, as in "/api/v1/clip/12". A string id
                    // would bring its quotes into the path, so ids are expected to be numbers.
                    const std::string own = "/api/v1/" + kind + "/" + boost::json::serialize(item.at("id"));
                    for (const auto& ownPath : {own, own + "/url"}) {
                        auto answer = get(ownPath);
                        const auto* detail =
                            answer.is_object() ? answer.as_object().if_contains("data") : nullptr;
                        if (detail && detail->is_object()) {
                            // The message after the comparison is built only on failure, so a
                            // detail without a title is harmless as long as it fits the programme.
                            EXPECT_EQ(misfit(detail->as_object(), programme), "")
                                << programme.title << ": " << ownPath << " is "
                                << boost::json::serialize(detail->at("title"));
                        }
                    }
                }
            }
        }
    }
}

// Collects program_id -> program_title from every item below `value`.
void collectTitles(const boost::json::value& value, const std::string& file,
                   std::map<long long, std::map<std::string, std::string>>& titles) {
    // Arrays and objects are descended into, while strings, numbers and null end the recursion.
    if (value.is_array()) {
        for (const auto& item : value.as_array()) {
            collectTitles(item, file, titles);
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    const auto& object = value.as_object();
    const auto* id = object.if_contains("program_id");
    const auto* title = object.if_contains("program_title");
    if (id && id->is_number() && title && title->is_string()) {
        // Keeps the first file seen for each title, so a title repeated in many files stays one
        // entry and only differing titles make the inner map grow.
        titles[id->to_number<long long>()].emplace(std::string(title->as_string()), file);
    }
    // Goes on below an item that already gave a pair, since objects nested in it can name other
    // programmes.
    for (const auto& member : object) {
        collectTitles(member.value(), file, titles);
    }
}

// program_id -> program_title -> a file naming it, from every JSON file below `root`.
std::map<long long, std::map<std::string, std::string>>
titlesInFiles(const std::filesystem::path& root = DemoService::defaultFixturesDir()) {
    std::map<long long, std::map<std::string, std::string>> titles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Only the last extension counts, so "detail.routes.json" is read as well and items
        // written inline in a route file are included.
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        boost::system::error_code error;
        auto value = boost::json::parse(text.str(), error);
        if (!error) { // a few answers are broken on purpose
            collectTitles(value, std::filesystem::relative(entry.path(), root).string(), titles);
        }
    }
    return titles;
}

TEST_F(ShippedFixtures, AProgrammeIdNamesOneProgrammeEverywhere) {
    auto titles = titlesInFiles();
    for (const auto& programme : programmesWithPages()) {
        // Has no effect when the files already use the page's title for this id. A different title
        // becomes a second entry, which the loop below reports.
        titles[programme.id].emplace(programme.title, "its programme page");
    }
    for (const auto& [id, named] : titles) {
        if (named.size() > 1) {
            std::string list;
            for (const auto& [title, file] : named) {
                list += "\n  \"" + title + "\" in " + file;
            }
            // This failure does not end the test, so one run lists all ids with conflicting
            // titles.
            ADD_FAILURE() << "programme " << id << " has " << named.size() << " titles:" << list;
        }
    }
}

// Each programme an item below `root` names whose page does not show it: one line per programme,
// the page's path, what it answers and the file naming it.
std::vector<std::string> programmesNamedWithoutTheirPage(const std::filesystem::path& root) {
    FixtureStore store;
    // A folder that does not load yields this single line, so callers see a fault instead of an
    // empty list that would read as success.
    if (auto error = store.load(root)) {
        return {"fixtures do not load: " + *error};
    }
    std::vector<std::string> faults;
    for (const auto& [id, named] : titlesInFiles(root)) {
        const std::string path = "/api/v1/program/" + std::to_string(id) + "/detail";
        // An id enters the map together with its first title, so begin() is valid here. With
        // several titles it is the alphabetically first one that is compared and whose file is
        // named.
        const std::string where = " (named in " + named.begin()->second + ")";
        auto detail = answerTo(store, path);
        const auto* data = detail.is_object() ? detail.as_object().if_contains("data") : nullptr;
        // The tests run from no programme, to another id, to another title, and stop at the first
        // that applies, so a programme gives at most one line. The later branches rely on this one
        // for data being an object with an id.
        if (!data || !data->is_object() || !data->as_object().contains("id")) {
            faults.push_back(path + " answers no programme" + where);
        } else if (data->at("id").to_number<long long>() != id) {
            faults.push_back(path + " answers programme " + boost::json::serialize(data->at("id")) + where);
        } else if (!data->at("title").is_string() || data->at("title").as_string() != named.begin()->first) {
            faults.push_back(path + " answers " + boost::json::serialize(data->at("title")) + where);
        }
    }
    return faults;
}

// Opening any programme an item names shows that programme: its own page, neither another
// programme's nor the service's "Program not found".
TEST_F(ShippedFixtures, EveryProgrammeNamedHasAPageOfItsOwn) {
    for (const auto& fault : programmesNamedWithoutTheirPage(DemoService::defaultFixturesDir())) {
        ADD_FAILURE() << fault;
    }
}

// The check above, on fixtures of one item each: a programme named but not found, or answered by
// another programme's page, is reported with the file naming it.
TEST(FixtureConsistencyCheck, ReportsAProgrammeNamedWithoutItsPage) {
    // This answer has a status but no data, which is what the check takes as no programme.
    const std::string notFound =
        R"({"body":{"status":{"code":1,"message_client":"Program not found","message_server":""}}})";
    // The page uses "id" and "title", not "program_id" and "program_title", so the walk over the
    // files takes no name from the route file and items.json remains the only file naming a
    // programme.
    const std::string salt = R"({"body":{"data":{"id":70,"title":"Salt Road"},"status":{"code":0}}})";
    auto routes = [](const std::string& path, const std::string& response) {
        return R"({"routes":[{"request":{"method":"GET","path":")" + path + R"("},"response":)" + response +
               "}]}";
    };
    struct Case {
        std::string name, item, routesFile;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"its own page",
         R"({"program_id":70,"program_title":"Salt Road"})",
         routes("/api/v1/program/70/detail", salt),
         {}},
        {"not found",
         R"({"program_id":72,"program_title":"Studio Sessions"})",
         routes("/api/v1/program/*/detail", notFound),
         {"/api/v1/program/72/detail answers no programme (named in items.json)"}},
        {"no route at all",
         R"({"program_id":72,"program_title":"Studio Sessions"})",
         R"({"routes":[]})",
         {"/api/v1/program/72/detail answers no programme (named in items.json)"}},
        {"another programme",
         R"({"program_id":72,"program_title":"Studio Sessions"})",
         routes("/api/v1/program/*/detail", salt),
         {"/api/v1/program/72/detail answers programme 70 (named in items.json)"}},
        {"another title",
         R"({"program_id":70,"program_title":"Studio Sessions"})",
         routes("/api/v1/program/70/detail", salt),
         {"/api/v1/program/70/detail answers \"Salt Road\" (named in items.json)"}},
    };
    for (const auto& c : cases) {
        // A new sandbox for each case keeps one case's files out of the next. The unnamed streams
        // below close at the end of their statements, so both files are complete before the check
        // reads them.
        support::TestSandbox sandbox;
        std::ofstream(sandbox / "items.json") << R"({"data":[)" << c.item << "]}";
        std::ofstream(sandbox / "detail.routes.json") << c.routesFile;
        EXPECT_EQ(programmesNamedWithoutTheirPage(sandbox.path()), c.expected) << c.name;
    }
}

} // namespace
