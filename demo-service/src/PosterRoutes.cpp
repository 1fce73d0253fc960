/*
 * Answers GET requests for JPEG names with drawn pictures, sized and titled from the JSON files of
 * a fixture folder. use sets the folder and drops the index; the next find walks it, and collect
 * gathers picture fields into posters filed under keyOf of their names. answer looks a request up
 * by the same key, then takes the bytes from the cache or has the generator draw them. indexMutex_
 * guards the folder and index, cacheMutex_ the drawn bytes, and neither is taken while the other
 * is held.
 */
#include "demo_service/PosterRoutes.hpp"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace demo_service {

namespace {

// A picture field's shape; with `beside`, only in an object that has that member too (tried first).
// A title box keeps the title inside every crop the screens showing the picture make.
struct Shape {
    // An empty beside means no condition. Since the first match wins, an entry with beside must
    // stand before the plain entry of the same field.
    std::string_view field, beside;
    int width, height;
    int titleWidth = 0, titleHeight = 0;
};

constexpr std::array shapes{
    // A short video's card: nearly square in the grids, tall in the profiles' lists.
    Shape{"thumbnail", "video_id", 200, 300, 168, 180},
    Shape{"portrait_image", "", 200, 300},
    Shape{"story_img", "", 200, 300},
    Shape{"cover", "", 200, 300},
    Shape{"popup_image", "", 200, 300},
    Shape{"landscape_image", "", 320, 180},
    Shape{"medium_landscape_image", "", 320, 180},
    Shape{"thumbnail", "", 320, 180},
    Shape{"video_thumbnail", "", 320, 180},
    Shape{"program_img", "", 320, 180},
    Shape{"image", "", 320, 180},
    Shape{"square_image", "", 200, 200},
    Shape{"icon_image", "", 200, 200},
    Shape{"program_icon", "", 200, 200},
};

// Key art: the picture a screen sets its own title on ("tov-art.jpg") is drawn without one.
constexpr std::string_view keyArtEnding = "-art.jpg";

// In order of preference: an object with both "title" and "name" is titled by "title" unless that
// is empty or not a string.
constexpr std::array titleFields{"title", "content_title", "program_title", "name", "video_title"};

// Strictly longer, so a bare ".jpg" does not count as a JPEG name.
bool endsWith(std::string_view name, std::string_view tail) {
    return name.size() > tail.size() && name.substr(name.size() - tail.size()) == tail;
}

bool isJpegName(std::string_view name) {
    return endsWith(name, ".jpg") || endsWith(name, ".jpeg");
}

std::string titleOf(const boost::json::object& object) {
    for (const char* field : titleFields) {
        if (const auto* value = object.if_contains(field);
            value && value->is_string() && !value->as_string().empty()) {
            return std::string(value->as_string());
        }
    }
    return "";
}

using Index = std::map<std::string, std::optional<Poster>>;

// One key found with two different titles is ambiguous: its entry is emptied but stays in the
// index, so a third mention cannot bring it back. With equal titles the first poster, and so its
// size, is kept.
void note(Index& index, const std::string& key, Poster poster) {
    auto [at, added] = index.emplace(key, poster);
    if (!added && at->second && at->second->title != poster.title) {
        at->second.reset();
    }
}

using Names = std::set<std::string>;

void collect(const boost::json::value& value, const Names& files, Index& index) {
    if (value.is_array()) {
        for (const auto& item : value.as_array())
            collect(item, files, index);
        return;
    }
    if (!value.is_object())
        return;
    const auto& object = value.as_object();
    const std::string title = titleOf(object);
    // Fields already given a shape in this object. With "thumbnail" and "video_id" present the
    // 200x300 entry matches first, and the later 320x180 one is skipped; without "video_id" the
    // 320x180 one is used.
    std::set<std::string_view> shaped;
    for (const auto& shape : shapes) {
        const auto* name = object.if_contains(shape.field);
        if (!name || !name->is_string() || !isJpegName(name->as_string()) || shaped.count(shape.field) ||
            (!shape.beside.empty() && !object.contains(shape.beside)))
            continue;
        shaped.insert(shape.field);
        std::string key = PosterRoutes::keyOf(std::string(name->as_string()));
        const bool keyArt = endsWith(key, keyArtEnding); // drawn without a title, so it needs none
        // A picture given by its whole address that the fixture folder holds is served from there.
        if ((keyArt || !title.empty()) &&
            (name->as_string().find("://") == boost::json::string::npos || !files.count(key)))
            note(index, key,
                 {key, title, shape.width, shape.height, !keyArt, shape.titleWidth, shape.titleHeight});
    }
    // Nested values are visited whether or not this object gave a poster. Each nested object is
    // titled by its own members; the title found here is not handed down.
    for (const auto& member : object)
        collect(member.value(), files, index);
}

// Calls `visit` with each file below `folder`.
template <typename Visit> void eachFile(const std::filesystem::path& folder, Visit visit) {
    // With an error code the walk does not throw on a missing or unreadable folder: it ends at the
    // first error, after the entries already visited.
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        visit(it->path());
    }
}

void readIndex(const std::filesystem::path& folder, Index& index) {
    if (folder.empty())
        return;
    // Two walks, because collect needs the complete set of names before it reads the first JSON
    // file.
    Names files;
    eachFile(folder, [&](const std::filesystem::path& path) {
        if (path.extension() != ".json")
            files.insert(path.filename().string());
    });
    eachFile(folder, [&](const std::filesystem::path& path) {
        if (path.extension() != ".json")
            return;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        boost::system::error_code parseError;
        auto value = boost::json::parse(text.str(), parseError);
        // Text that does not parse adds nothing, and the walk goes on to the next file.
        if (!parseError)
            collect(value, files, index);
    });
}

} // namespace

// Cuts the query, then the folders, then leading digits unless a dot follows them:
// "/img/12tov.jpg?w=2" gives "tov.jpg", while "/img/12.jpg" stays "12.jpg". The query goes first
// because it may hold slashes of its own.
std::string PosterRoutes::keyOf(const std::string& path) {
    std::string_view name(path);
    if (auto query = name.find('?'); query != std::string_view::npos)
        name = name.substr(0, query);
    if (auto slash = name.rfind('/'); slash != std::string_view::npos)
        name = name.substr(slash + 1);
    auto digits = name.find_first_not_of("0123456789");
    if (digits != std::string_view::npos && name[digits] != '.')
        name = name.substr(digits);
    return std::string(name);
}

void PosterRoutes::use(const std::filesystem::path& folder) {
    std::lock_guard lock(indexMutex_);
    folder_ = folder;
    loaded_ = false;
    posters_.clear();
}

// The lock is held while the folder is read, so concurrent callers wait for the finished index. An
// unknown key and an ambiguous one both give nullopt.
std::optional<Poster> PosterRoutes::find(const std::string& path) {
    std::lock_guard lock(indexMutex_);
    if (!loaded_) {
        loaded_ = true;
        readIndex(folder_, posters_);
    }
    auto at = posters_.find(keyOf(path));
    return at == posters_.end() ? std::nullopt : at->second;
}

std::optional<Response> PosterRoutes::answer(const RecordedRequest& request) {
    if (request.method != "GET" || !isJpegName(keyOf(request.path)))
        return std::nullopt;
    auto poster = find(request.path);
    if (!poster)
        return std::nullopt;
    std::string bytes;
    {
        std::lock_guard lock(cacheMutex_);
        if (auto at = cache_.find(request.path); at != cache_.end())
            bytes = at->second;
    }
    // Drawing happens with cacheMutex_ released, so other requests are not held up. Two threads
    // may then draw the same picture; emplace keeps the entry that came first.
    if (bytes.empty()) {
        bytes = generator_.jpeg(*poster);
        std::lock_guard lock(cacheMutex_);
        // A full cache is emptied whole, which bounds it without tracking which entries are in
        // use.
        if (cache_.size() >= cacheEntries)
            cache_.clear();
        cache_.emplace(request.path, bytes);
    }
    Response response = Response::text(std::move(bytes), 200, "image/jpeg");
    response.headers.emplace_back("Cache-Control", "max-age=86400");
    return response;
}

} // namespace demo_service
