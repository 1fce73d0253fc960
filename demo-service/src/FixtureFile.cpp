/*
 * Turns the JSON text of one fixture file into FixtureRoute values appended to the caller's list.
 * Control follows the shape of the document: parse checks the top level, readRoute takes one list
 * entry, readRequest or readGraphQL fills its pattern, and readResponse then fills its answer. The
 * reading functions return nothing on success and a message on failure, and the first message ends
 * the parse. A Reader pairs one JSON object with the place it came from, so messages can name the
 * file, the route index and the part at fault.
 */
#include "demo_service/FixtureFile.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace demo_service {
namespace fs = std::filesystem;
namespace json = boost::json;

namespace {

// The keys of the format.
namespace key {
constexpr std::string_view routes = "routes";
constexpr std::string_view request = "request";
constexpr std::string_view graphql = "graphql";
constexpr std::string_view response = "response";
constexpr std::string_view method = "method";
constexpr std::string_view path = "path";
constexpr std::string_view host = "host";
constexpr std::string_view query = "query";
constexpr std::string_view operationName = "operationName";
constexpr std::string_view variables = "variables";
constexpr std::string_view status = "status";
constexpr std::string_view contentType = "contentType";
constexpr std::string_view headers = "headers";
constexpr std::string_view body = "body";
constexpr std::string_view bodyText = "bodyText";
constexpr std::string_view bodyFile = "bodyFile";
constexpr std::string_view fault = "fault";
constexpr std::string_view faultSeconds = "faultSeconds";
} // namespace key

// Reads one JSON object of the format, refusing keys it does not know.
class Reader {
public:
    // Holds a reference to the object, not a copy, so the parsed document must outlive the Reader.
    Reader(const json::object& object, std::string where) : object_(object), where_(std::move(where)) {}

    // Callers run this before reading anything else, so a misspelt optional key is reported rather
    // than silently ignored: "hots" in a request fails instead of leaving a pattern without a
    // host.
    std::optional<std::string> allowOnly(std::initializer_list<std::string_view> keys) const {
        for (const auto& item : object_) {
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
                return where_ + ": unknown key \"" + std::string(item.key()) + "\"";
            }
        }
        return std::nullopt;
    }
    // The pointer leads into the parsed document and is null only for an absent key. A key holding
    // JSON null is present, so it goes on to fail the type checks below.
    const json::value* find(std::string_view name) const { return object_.if_contains(name); }

    // An absent key is a success that leaves out untouched, so a caller that requires the key must
    // test out afterwards.
    std::optional<std::string> string(std::string_view name, std::optional<std::string>& out) const {
        const json::value* value = find(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_string()) {
            return where_ + ": \"" + std::string(name) + "\" must be a string";
        }
        out = std::string(value->get_string());
        return std::nullopt;
    }
    // Unlike string(), an absent key resets out to null. Otherwise out points into the document,
    // so its contents must be copied if they are to last longer.
    std::optional<std::string> object(std::string_view name, const json::object*& out) const {
        const json::value* value = find(name);
        if (value != nullptr && !value->is_object()) {
            return where_ + ": \"" + std::string(name) + "\" must be an object";
        }
        out = value == nullptr ? nullptr : &value->get_object();
        return std::nullopt;
    }
    std::optional<std::string> stringMap(std::string_view name,
                                         std::map<std::string, std::string>& out) const {
        const json::object* items = nullptr;
        // This leaves in two cases: a real error, or an absent key, where error is empty and
        // returning it reports success with out unchanged.
        if (auto error = object(name, items); error || items == nullptr) {
            return error;
        }
        for (const auto& item : *items) {
            // Values are not converted, so a query of {"page": 2} is refused and must be written
            // {"page": "2"}.
            if (!item.value().is_string()) {
                return where_ + ": \"" + std::string(name) + "." + std::string(item.key()) +
                       "\" must be a string";
            }
            out[std::string(item.key())] = std::string(item.value().get_string());
        }
        return std::nullopt;
    }
    const std::string& where() const { return where_; }

private:
    const json::object& object_;
    std::string where_;
};

std::optional<std::string> readRequest(const Reader& reader, RequestPattern& pattern) {
    if (auto error = reader.allowOnly({key::method, key::path, key::host, key::query})) {
        return error;
    }
    // Read into optionals first, because string() shows a missing key only by leaving its target
    // empty.
    std::optional<std::string> method, path;
    if (auto error = reader.string(key::method, method)) {
        return error;
    }
    if (auto error = reader.string(key::path, path)) {
        return error;
    }
    // The empty test has to come before front(), which is undefined on an empty string.
    if (!method || !path || path->empty() || path->front() != '/') {
        return reader.where() + ": needs \"method\" and a \"path\" that starts with \"/\"";
    }
    pattern.method = *method;
    pattern.path = *path;
    if (auto error = reader.string(key::host, pattern.host)) {
        return error;
    }
    return reader.stringMap(key::query, pattern.query);
}

std::optional<std::string> readGraphQL(const Reader& reader, RequestPattern& pattern) {
    if (auto error = reader.allowOnly({key::operationName, key::variables, key::path, key::host})) {
        return error;
    }
    if (auto error = reader.string(key::operationName, pattern.operationName)) {
        return error;
    }
    // operationName is the one required key here; a missing one and an empty one are refused
    // alike.
    if (!pattern.operationName || pattern.operationName->empty()) {
        return reader.where() + ": needs \"operationName\"";
    }
    std::optional<std::string> path;
    if (auto error = reader.string(key::path, path)) {
        return error;
    }
    // The format has no method key for GraphQL routes: GraphQLCall::from accepts nothing but POST,
    // so the method is fixed.
    pattern.method = "POST";
    // A GraphQL route may leave out its path, which is then stored as an empty string.
    pattern.path = path.value_or("");
    if (auto error = reader.string(key::host, pattern.host)) {
        return error;
    }
    const json::object* variables = nullptr;
    if (auto error = reader.object(key::variables, variables)) {
        return error;
    }
    // Copied because the pointer leads into the document, which is destroyed when parse returns.
    // Absent variables become an empty object.
    pattern.variables = variables == nullptr ? json::object{} : *variables;
    return std::nullopt;
}

std::optional<std::string> readFault(const Reader& reader, Response& response) {
    std::optional<std::string> name;
    if (auto error = reader.string(key::fault, name)) {
        return error;
    }
    if (name) {
        auto fault = faultNamed(*name);
        if (!fault) {
            return reader.where() + ": unknown fault \"" + *name + "\"";
        }
        response.fault = *fault;
    }
    // Read whether or not a fault was named. Without the key, the response keeps the faultSeconds
    // it already had.
    if (const json::value* seconds = reader.find(key::faultSeconds)) {
        // The type test must come first, since to_number throws on a value that is not a number.
        // Both 0 and 60 are accepted.
        if (!seconds->is_number() || seconds->to_number<double>() < 0 || seconds->to_number<double>() > 60) {
            return reader.where() + ": \"faultSeconds\" must be a number of seconds from 0 to 60";
        }
        response.faultSeconds = seconds->to_number<double>();
    }
    return std::nullopt;
}

std::optional<std::string> readResponse(const Reader& reader, const fs::path& folder, FixtureRoute& route) {
    if (auto error = reader.allowOnly({key::status, key::contentType, key::headers, key::body, key::bodyText,
                                       key::bodyFile, key::fault, key::faultSeconds})) {
        return error;
    }
    Response& response = route.response;
    if (auto error = readFault(reader, response)) {
        return error;
    }
    if (const json::value* status = reader.find(key::status)) {
        // Anything but an integer, such as "200" or 200.0, becomes 0 here and is then refused by
        // the range check along with codes like 99 and 600.
        auto code = status->is_int64() ? status->get_int64() : 0;
        if (code < 100 || code > 599) {
            return reader.where() + ": \"status\" must be an HTTP status code";
        }
        response.status = static_cast<int>(code);
    }
    std::optional<std::string> contentType, text, file;
    // Pairs each key with the address of its local, so the three optional strings share one check.
    for (auto [name, out] : {std::pair{key::contentType, &contentType}, std::pair{key::bodyText, &text},
                             std::pair{key::bodyFile, &file}}) {
        if (auto error = reader.string(name, *out)) {
            return error;
        }
    }
    const json::value* body = reader.find(key::body);
    // The three tests add up as 0 or 1, so body with bodyText gives 2 and is refused, while giving
    // none is allowed. A body of JSON null counts as given.
    if ((body != nullptr) + text.has_value() + file.has_value() > 1) {
        return reader.where() + ": give only one of \"body\", \"bodyText\" and \"bodyFile\"";
    }
    if (body != nullptr) {
        // Any JSON value may stand here. It is sent as its compact serialized text, so the
        // fixture's own spacing is lost.
        response.body = json::serialize(*body);
    } else if (text) {
        response.body = *text;
        response.contentType = "text/plain";
    } else if (file) {
        // Only the path is kept, relative to the fixture's folder; FixtureStore::answer reads the
        // contents when a request matches. Checking for the file now makes a wrong name fail while
        // loading instead of on the first request.
        route.bodyFile = folder / *file;
        if (!fs::is_regular_file(*route.bodyFile)) {
            return reader.where() + ": body file " + route.bodyFile->string() + " does not exist";
        }
    }
    // Must follow the body branches, so that an explicit contentType wins over the text/plain set
    // for bodyText.
    if (contentType) {
        response.contentType = *contentType;
    }
    // Going through a map leaves the headers in name order, whatever their order in the fixture.
    std::map<std::string, std::string> headers;
    if (auto error = reader.stringMap(key::headers, headers)) {
        return error;
    }
    response.headers.assign(headers.begin(), headers.end());
    return std::nullopt;
}

std::optional<std::string> readRoute(const json::value& value, const std::string& where,
                                     const fs::path& folder, FixtureRoute& route) {
    if (!value.is_object()) {
        return where + ": a route must be an object";
    }
    Reader reader(value.get_object(), where);
    if (auto error = reader.allowOnly({key::request, key::graphql, key::response})) {
        return error;
    }
    const json::object *request = nullptr, *graphql = nullptr, *response = nullptr;
    for (auto [name, out] : {std::pair{key::request, &request}, std::pair{key::graphql, &graphql},
                             std::pair{key::response, &response}}) {
        if (auto error = reader.object(name, *out)) {
            return error;
        }
    }
    // The two null tests are equal when both keys are missing or both are given, so exactly one of
    // them gets through.
    if ((request == nullptr) == (graphql == nullptr) || response == nullptr) {
        return where + ": needs \"response\" and one of \"request\" and \"graphql\"";
    }
    // The place grows with depth, as in "a.routes.json: routes[2].request". The response is read
    // only once the pattern has succeeded.
    auto error = request != nullptr ? readRequest(Reader(*request, where + ".request"), route.pattern)
                                    : readGraphQL(Reader(*graphql, where + ".graphql"), route.pattern);
    return error ? error : readResponse(Reader(*response, where + ".response"), folder, route);
}

} // namespace

// On failure, into may already hold the routes that came before the bad one, so the caller should
// discard it, as FixtureStore::load does with its local list.
std::optional<std::string> FixtureFile::parse(const std::string& text, const fs::path& source,
                                              std::vector<FixtureRoute>& into) {
    boost::system::error_code parseError;
    // This overload reports bad JSON through parseError instead of throwing.
    json::value document = json::parse(text, parseError);
    if (parseError) {
        return source.string() + ": not JSON (" + parseError.message() + ")";
    }
    const json::value* routes =
        document.is_object() ? document.get_object().if_contains(key::routes) : nullptr;
    // The size test refuses any other top-level key beside "routes". An empty list passes and adds
    // nothing.
    if (routes == nullptr || !routes->is_array() || document.get_object().size() != 1) {
        return source.string() + ": needs one key, \"routes\", holding a list";
    }
    const auto& list = routes->get_array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        FixtureRoute route;
        // Kept so that FixtureStore::load can name both files when two routes have equal patterns.
        route.source = source;
        std::string where = source.string() + ": routes[" + std::to_string(i) + "]";
        if (auto error = readRoute(list[i], where, source.parent_path(), route)) {
            return error;
        }
        into.push_back(std::move(route));
    }
    return std::nullopt;
}

} // namespace demo_service
