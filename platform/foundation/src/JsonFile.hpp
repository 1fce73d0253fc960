#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <boost/json/object.hpp>
#include <sys/types.h>

namespace platform {

// One JSON object kept in one file, replaced atomically on every save: the new text goes to a
// temporary file in the same folder, which is flushed to disk and renamed over the old file, and
// the folder is flushed too. A crash at any moment leaves either the old or the new file.
class JsonFile {
public:
    // `owner` names the store in diagnostic lines; `mode` is the permission of the file.
    JsonFile(std::filesystem::path path, mode_t mode, std::string owner);

    // The stored object, or an empty one when there is no file yet. A file that cannot be read or
    // does not hold a JSON object is renamed aside (one diagnostic line) so that nothing in it is
    // lost, and the store starts empty. Temporary files left by an interrupted save are removed.
    boost::json::object load() const;

    // Writes the object; on failure the old file stays and the reason is returned.
    std::optional<std::string> save(const boost::json::object& object) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::string temporaryPrefix() const;
    void removeStaleTemporaries() const;
    void setAside(const std::string& reason) const;

    std::filesystem::path path_;
    mode_t mode_;
    std::string owner_;
};

} // namespace platform
