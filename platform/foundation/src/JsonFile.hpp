#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "WriteBehind.hpp"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <sys/types.h>

namespace platform {

// True when every string and every member name in `value`, at any depth, is well-formed UTF-8.
bool hasOnlyValidText(const boost::json::value& value);

// One JSON object kept in one file, replaced as a whole on every save: the new text goes to a
// temporary file in the same folder, which is renamed over the old file. A process killed at any
// moment leaves either the old or the new file. Saves do not wait for the disk; sync() does, for
// the file as it stands and for its folder. The flushes start behind each save (WriteBehind), so a
// sync usually finds them done.
class JsonFile {
public:
    // At most this many set-aside copies are kept beside the file; the oldest go first.
    static constexpr int maxSetAsideCopies = 3;

    // `owner` names the store in diagnostic lines; `mode` is the permission of the file.
    JsonFile(std::filesystem::path path, mode_t mode, std::string owner);

    // The stored object, or an empty one when there is no file yet. Temporary files left by an
    // interrupted save are removed.
    // - Anything but a regular file in the file's place (a folder, a pipe, a device) is not read:
    //   it is renamed aside and the store starts empty.
    // - A file that cannot be read or does not hold a JSON object is renamed aside (one
    //   diagnostic line) so that nothing in it is lost, and the store starts empty.
    // - Members whose name or value holds text that is not UTF-8 are left out, with a diagnostic
    //   line each; the others load. A copy of the file as found is kept aside and the file is
    //   saved again without them.
    // Set-aside copies are named "<file>.corrupt", "<file>.corrupt-2", ...; none replaces another.
    boost::json::object load() const;

    // Writes the object; on failure the old file stays and the reason is returned.
    std::optional<std::string> save(const boost::json::object& object) const;

    // Waits until the file as it stands and its folder entry are on the disk (nothing to do when
    // nothing was saved since the last sync).
    std::optional<std::string> sync() const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::string temporaryPrefix() const;
    void removeStaleTemporaries() const;
    // Renames the file aside (or, with `keepInPlace`, keeps a copy of it aside).
    void setAside(const std::string& reason, bool keepInPlace = false) const;
    std::optional<std::filesystem::path> placeAside(bool keepInPlace) const;
    void pruneSetAsideCopies() const;

    std::filesystem::path path_;
    mode_t mode_;
    std::string owner_;
    mutable WriteBehind writeBehind_;
};

} // namespace platform
