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

struct Programme {
    long long id = 0;
    std::string title;
};

class ShippedFixtures : public ::testing::Test {
protected:
    void SetUp() override {
        auto error = store.load(DemoService::defaultFixturesDir());
        ASSERT_FALSE(error) << *error;
    }

    // The JSON the store answers a GET with, or null when nothing answers it with JSON.
    boost::json::value get(const std::string& path,
                           const std::map<std::string, std::string>& query = {}) const {
        demo_service::RecordedRequest request;
        request.method = "GET";
        request.host = "api.orvo.example";
        request.path = path;
        for (const auto& [name, value] : query) {
            request.queryItems.emplace(name, value);
            request.query += (request.query.empty() ? "" : "&") + name + "=" + value;
        }
        auto response = store.answer(request, std::nullopt);
        if (!response || response->status != 200 || response->contentType != "application/json") {
            return nullptr;
        }
        boost::system::error_code error;
        auto value = boost::json::parse(response->body, error);
        return error ? boost::json::value() : value;
    }

    // Every programme a detail route answers for under its own id (the catch-all route answers one
    // programme for every id: that one is reached under its own id too).
    std::vector<Programme> programmesWithPages() const {
        std::set<long long> ids{0};
        const std::regex detailPath(R"(/api/v1/program/(\d+)/detail)");
        for (const auto& route : store.routes()) {
            std::smatch match;
            if (std::regex_match(route.pattern.path, match, detailPath)) {
                ids.insert(std::stoll(match[1]));
            }
        }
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
        auto colon = text.find(": ");
        if (colon != std::string::npos && text.substr(0, colon) != programme.title) {
            return "title \"" + text + "\"";
        }
    }
    return "";
}

TEST_F(ShippedFixtures, AProgrammesPageListsOnlyItsOwnItems) {
    auto programmes = programmesWithPages();
    ASSERT_GE(programmes.size(), 2u);
    for (const auto& programme : programmes) {
        const std::string base = "/api/v1/program/" + std::to_string(programme.id);
        std::vector<std::pair<std::string, std::map<std::string, std::string>>> lists = {
            {base + "/episode", {}},
            {base + "/extra", {}},
            {base + "/clip", {}},
            {base + "/photo", {}},
            {base + "/season", {}}};
        auto seasons = get(base + "/season");
        if (const auto* data = seasons.is_object() ? seasons.as_object().if_contains("data") : nullptr;
            data && data->is_array()) {
            for (const auto& season : data->as_array()) {
                lists.push_back(
                    {base + "/episode", {{"season", std::to_string(season.at("season").to_number<int>())}}});
            }
        }
        for (const auto& [path, query] : lists) {
            const std::string kind = path.substr(path.rfind('/') + 1);
            auto answer = get(path, query);
            const auto* data = answer.is_object() ? answer.as_object().if_contains("data") : nullptr;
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
                    const std::string own = "/api/v1/" + kind + "/" + boost::json::serialize(item.at("id"));
                    for (const auto& ownPath : {own, own + "/url"}) {
                        auto answer = get(ownPath);
                        const auto* detail =
                            answer.is_object() ? answer.as_object().if_contains("data") : nullptr;
                        if (detail && detail->is_object()) {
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
        titles[id->to_number<long long>()].emplace(std::string(title->as_string()), file);
    }
    for (const auto& member : object) {
        collectTitles(member.value(), file, titles);
    }
}

// program_id -> program_title -> a file naming it, from every JSON file below the fixtures.
std::map<long long, std::map<std::string, std::string>> titlesInFiles() {
    std::map<long long, std::map<std::string, std::string>> titles;
    const auto root = DemoService::defaultFixturesDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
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
        titles[programme.id].emplace(programme.title, "its programme page");
    }
    for (const auto& [id, named] : titles) {
        if (named.size() > 1) {
            std::string list;
            for (const auto& [title, file] : named) {
                list += "\n  \"" + title + "\" in " + file;
            }
            ADD_FAILURE() << "programme " << id << " has " << named.size() << " titles:" << list;
        }
    }
}

// Opening any programme an item names shows that programme: its own page, not the one the
// catch-all route answers for every other id.
TEST_F(ShippedFixtures, EveryProgrammeNamedHasAPageOfItsOwn) {
    for (const auto& [id, named] : titlesInFiles()) {
        const std::string path = "/api/v1/program/" + std::to_string(id) + "/detail";
        auto detail = get(path);
        const auto* data = detail.is_object() ? detail.as_object().if_contains("data") : nullptr;
        if (!data || !data->is_object()) {
            // A programme the service says it has not found is no contradiction either.
            const auto* status = detail.is_object() ? detail.as_object().if_contains("status") : nullptr;
            if (status && status->is_object() && status->as_object().contains("code") &&
                status->at("code").to_number<int>() != 0) {
                continue;
            }
            ADD_FAILURE() << path << " answers no programme, yet " << named.begin()->second << " names it";
            continue;
        }
        EXPECT_EQ(data->at("id").to_number<long long>(), id)
            << path << " (named in " << named.begin()->second << ")";
        EXPECT_EQ(std::string(data->at("title").as_string()), named.begin()->first)
            << path << " (named in " << named.begin()->second << ")";
    }
}

} // namespace
