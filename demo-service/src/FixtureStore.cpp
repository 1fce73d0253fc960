/*
 * Loads the fixture files under a folder into one ordered route list and answers requests from it.
 * load gathers the files, lets FixtureFile::parse append their routes, refuses equal patterns and
 * sorts the rest. answer takes the first route that matches, so the order left by load decides
 * which one wins.
 */
#include "demo_service/FixtureStore.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace demo_service {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view fixtureSuffix = ".routes.json";

std::optional<std::string> readFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot read " + file.string();
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return std::nullopt;
}

} // namespace

std::optional<std::string> FixtureStore::load(const fs::path& folder) {
    // Clearing first means a failed load leaves the store empty rather than serving the previous
    // routes.
    routes_.clear();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return "no fixture folder at " + folder.string();
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The size test skips a file named just ".routes.json", with nothing before the suffix.
        if (entry.is_regular_file() && name.size() > fixtureSuffix.size() && name.ends_with(fixtureSuffix)) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        return "cannot list " + folder.string() + ": " + error.message();
    }
    // Directory order is unspecified; sorting makes the route order and the first error reported
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<FixtureRoute> routes;
    for (const auto& file : files) {
        std::string text;
        if (auto failure = readFile(file, text)) {
            return failure;
        }
        if (auto failure = FixtureFile::parse(text, file, routes)) {
            return failure;
        }
    }
    for (std::size_t i = 0; i < routes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (routes[i].pattern == routes[j].pattern) {
                return "route " + routes[i].pattern.describe() + " is in both " + routes[j].source.string() +
                       " and " + routes[i].source.string();
            }
        }
    }
    // More specific patterns go first. The stable sort keeps equal ones in file order, then in
    // their order within the file.
    std::stable_sort(routes.begin(), routes.end(), [](const FixtureRoute& a, const FixtureRoute& b) {
        return a.pattern.specificity() > b.pattern.specificity();
    });
    routes_ = std::move(routes);
    return std::nullopt;
}

std::optional<Response> FixtureStore::answer(const RecordedRequest& request,
                                             const std::optional<GraphQLCall>& call) const {
    for (const auto& route : routes_) {
        if (!route.pattern.matches(request, call)) {
            continue;
        }
        // Work on a copy, since answer must not alter the stored route when it fills in the body.
        Response response = route.response;
        if (route.bodyFile) {
            // Read on each match, so an edited body file is served without another load.
            if (auto error = readFile(*route.bodyFile, response.body)) {
                return Response::statusBlock(500, 500, "Internal Error", *error);
            }
        }
        return response;
    }
    return std::nullopt;
}

} // namespace demo_service
