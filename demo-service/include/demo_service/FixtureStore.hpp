#pragma once

#include "demo_service/FixtureFile.hpp"
#include "demo_service/GraphQLCall.hpp"
#include "demo_service/RecordedRequest.hpp"
#include "demo_service/Response.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demo_service {

// The routes of every "*.routes.json" file below a folder (format: demo-service/README.md).
class FixtureStore {
public:
    // Reads every fixture file; an error names the file and what is wrong with it.
    std::optional<std::string> load(const std::filesystem::path& folder);

    // The answer of the most specific route matching the request, or nothing.
    std::optional<Response> answer(const RecordedRequest& request,
                                   const std::optional<GraphQLCall>& call) const;
    const std::vector<FixtureRoute>& routes() const { return routes_; }

private:
    std::vector<FixtureRoute> routes_; // most specific first
};

} // namespace demo_service
