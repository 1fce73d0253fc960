/*
 * Loads and saves a JSON object as a whole file, and moves whatever cannot be used out of the way
 * before a later save could replace it. Loading clears old temporaries, then opens, checks, reads
 * and parses; a failed step after the open sets the file aside and yields an empty object. Saving
 * builds a complete temporary file and renames it over the old one, then hands the replaced file
 * to the write-behind helper. The set-aside functions number the copies upwards, so the lowest
 * number is the oldest and goes first.
 */
#include "JsonFile.hpp"

#include "FileDescriptor.hpp"

#include "platform/foundation/UTF8.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using detail::Descriptor;
using detail::fileFailure;

// Reads the rest of the file; nullopt with `error` set when it cannot be read.
std::optional<std::string> readAll(const Descriptor& fd, int& error) {
    std::string text;
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        // A signal that came before any byte was read is no failure; the read is simply tried
        // again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            error = errno;
            return std::nullopt;
        }
        if (count == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// One write() may take only part of the text, so each turn goes on from `done`: of 10 bytes with 4
// taken, the next call offers the last 6. After false, errno still holds the reason, and callers
// must use it before another call changes it.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

constexpr std::string_view setAsideSuffix = ".corrupt";

// Copies a file's bytes to a new file `to` (never an existing one) with `mode`.
bool copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to, mode_t mode,
                   int& error) {
    Descriptor in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
        error = errno;
        return false;
    }
    std::optional<std::string> text = readAll(in, error);
    if (!text) {
        return false;
    }
    // O_EXCL makes an existing file fail with EEXIST, which placeAside() takes as the cue to try
    // the next number.
    Descriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (out.get() < 0) {
        error = errno;
        return false;
    }
    // The close counts as part of the write, since some file systems report a failed write only
    // then. The half-written copy is removed, and errno is kept first because unlink() may change
    // it.
    if (!writeAll(out.get(), *text) || out.close() != 0) {
        error = errno;
        ::unlink(to.c_str());
        return false;
    }
    return true;
}

// Renames `from` to `to` unless something is there already (EEXIST then).
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL and ENOSYS mean that the file system or the kernel does not know the flag; other
    // errors, EEXIST among them, are final.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: check first, then rename.
    std::error_code ignored;
    // symlink_status() does not follow links, so a link that leads nowhere also counts as
    // something in the way.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ignored))) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

// Goes down into arrays and objects and stops at the first bad text; numbers, booleans, null and
// empty containers hold none and pass. For values from load(), the parser's nesting limit bounds
// the recursion.
bool hasOnlyValidText(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::string:
        return isValidUTF8(value.get_string());
    case boost::json::kind::array:
        for (const auto& element : value.get_array()) {
            if (!hasOnlyValidText(element)) {
                return false;
            }
        }
        return true;
    case boost::json::kind::object:
        for (const auto& member : value.get_object()) {
            if (!isValidUTF8(member.key()) || !hasOnlyValidText(member.value())) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

JsonFile::JsonFile(std::filesystem::path path, mode_t mode, std::string owner)
    : path_(std::move(path)), mode_(mode), owner_(std::move(owner)), writeBehind_(path_) {}

// For "a.json" this gives ".a.json.tmp-". save() adds the random part and removeStaleTemporaries()
// finds leftovers by the same prefix, so both must keep using this one.
std::string JsonFile::temporaryPrefix() const {
    // Appended piece by piece: g++ 12 at -O3 warns falsely on "literal" + std::string&&.
    std::string prefix(".");
    prefix += path_.filename().string();
    prefix += ".tmp-";
    return prefix;
}

// Apart from the case of no file, each early return sets the file aside first. Without that, the
// next save would rename its text over contents nobody could read.
boost::json::object JsonFile::load() const {
    removeStaleTemporaries();
    // Non-blocking, so that a pipe in the file's place cannot hold the launch.
    Descriptor fd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return {}; // nothing there yet (a save says what is in the way)
    }
    if (fd.get() < 0) {
        // The message is made before setAside() runs, whose own system calls overwrite errno.
        setAside(std::strerror(errno));
        return {};
    }
    struct stat status {};
    // Asking the open descriptor rather than the path makes sure that the thing checked is the
    // thing read.
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        fd.close();
        setAside("not a regular file");
        return {};
    }
    int error = 0;
    std::optional<std::string> text = readAll(fd, error);
    fd.close();
    if (!text) {
        setAside(std::strerror(error));
        return {};
    }
    boost::json::parse_options options;
    options.allow_invalid_utf8 = true; // such entries are left out below, one by one
    std::error_code parseError;
    boost::json::value value = boost::json::parse(*text, parseError, {}, options);
    if (parseError) {
        setAside("not JSON (" + parseError.message() + ")");
        return {};
    }
    if (!value.is_object()) {
        setAside("not a JSON object");
        return {};
    }
    boost::json::object& object = value.as_object();
    bool leftOut = false;
    for (auto it = object.begin(); it != object.end();) {
        if (isValidUTF8(it->key()) && hasOnlyValidText(it->value())) {
            ++it;
            continue;
        }
        // The entry's name may be shown; its value never is.
        std::fprintf(stderr, "%s: left out entry \"%s\" of %s: its text is not UTF-8\n", owner_.c_str(),
                     printableUTF8(it->key()).c_str(), path_.c_str());
        // erase() fills the gap with the last member and returns that position, so `it` is not
        // advanced here; stepping on would leave the moved member unchecked.
        it = object.erase(it);
        leftOut = true;
    }
    if (leftOut) {
        // The copy has to come before save(). It may be a hard link to the same file, and it keeps
        // the old bytes because save() renames a new file into place instead of writing into the
        // old one.
        setAside("entries that are not UTF-8", true);
        if (std::optional<std::string> failed = save(object)) {
            std::fprintf(stderr, "%s: could not save: %s\n", owner_.c_str(), failed->c_str());
        }
    }
    // `object` refers into `value`, so without the move the whole tree would be copied.
    return std::move(object);
}

std::optional<std::string> JsonFile::save(const boost::json::object& object) const {
    std::filesystem::path folder = path_.parent_path();
    std::error_code ignored;
    // A failure here needs no report of its own: creating the temporary file in the missing folder
    // fails next and gives the reason.
    std::filesystem::create_directories(folder, ignored);

    // The temporary file sits beside the target because rename() works only within one file
    // system. mkostemp() replaces the six X in this very string, so from then on it holds the real
    // name.
    std::string temporary = (folder / (temporaryPrefix() + "XXXXXX")).string();
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return fileFailure("create", temporary, errno);
    }
    // Used for failures once the temporary file exists. The reason is put together before
    // unlink(), which may change errno.
    auto abandon = [&](const char* operation) {
        std::string reason = fileFailure(operation, temporary, errno);
        ::unlink(temporary.c_str());
        return reason;
    };
    // mkostemp() creates the file for its owner alone; fchmod() then sets exactly `mode_`,
    // untouched by the process's umask.
    if (::fchmod(fd.get(), mode_) != 0) {
        return abandon("chmod");
    }
    if (!writeAll(fd.get(), boost::json::serialize(object))) {
        return abandon("write");
    }
    // Closing before the rename lets a late write error show up while the old file is still in
    // place.
    if (fd.close() != 0) {
        return abandon("close");
    }
    // The file about to be replaced, held so that it is freed on the flush thread (WriteBehind);
    // O_PATH opens nothing that is there (a pipe, a device) for reading or writing.
    Descriptor replaced(::open(path_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (::rename(temporary.c_str(), path_.c_str()) != 0) {
        return abandon("rename");
    }
    writeBehind_.saved(std::move(replaced));
    return std::nullopt;
}

std::optional<std::string> JsonFile::sync() const {
    return writeBehind_.sync();
}

// A folder that does not exist sets `error` and gives an empty iteration, so a first launch passes
// through here without effect.
void JsonFile::removeStaleTemporaries() const {
    std::error_code error;
    std::string prefix = temporaryPrefix();
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

namespace {

// The set-aside copies of `path` by their number ("<file>.corrupt" is the first).
std::map<long, std::filesystem::path> setAsideCopies(const std::filesystem::path& path) {
    // The map sorts by number, so begin() is the oldest copy and rbegin() the newest, which
    // pruning and numbering rely on.
    std::map<long, std::filesystem::path> copies;
    const std::string first = path.filename().string() + std::string(setAsideSuffix);
    const std::string numbered = first + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name == first) {
            copies.emplace(1, entry.path());
        } else if (name.starts_with(numbered) && name.size() > numbered.size() &&
                   name.size() < numbered.size() + 10 &&
                   name.find_first_not_of("0123456789", numbered.size()) == std::string::npos) {
            // One to nine digits get this far, so stol() can neither throw nor overflow:
            // "a.json.corrupt-12" gives 12. Should two names give the same number, such as "-2"
            // and "-02", the first one found stays.
            copies.emplace(std::stol(name.substr(numbered.size())), entry.path());
        }
    }
    return copies;
}

// Number 1 gives "a.json.corrupt" and number 3 gives "a.json.corrupt-3"; setAsideCopies() reads
// the same pattern back.
std::filesystem::path setAsideName(const std::filesystem::path& path, long number) {
    std::filesystem::path name = path;
    name += std::string(setAsideSuffix);
    if (number > 1) {
        name += "-";
        name += std::to_string(number);
    }
    return name;
}

} // namespace

// Makes room for the copy about to be added: with a limit of 3 and 3 copies present, one goes and
// 2 stay, so placeAside() brings the count back to 3.
void JsonFile::pruneSetAsideCopies() const {
    std::map<long, std::filesystem::path> copies = setAsideCopies(path_);
    while (static_cast<int>(copies.size()) >= maxSetAsideCopies) {
        std::error_code ignored;
        // remove_all(), because a folder found in the file's place may have been set aside too.
        std::filesystem::remove_all(copies.begin()->second, ignored);
        std::fprintf(stderr, "%s: removed the oldest set-aside copy %s\n", owner_.c_str(),
                     copies.begin()->second.c_str());
        // The entry leaves the map whatever came of the removal, so the loop ends.
        copies.erase(copies.begin());
    }
}

std::optional<std::filesystem::path> JsonFile::placeAside(bool keepInPlace) const {
    std::map<long, std::filesystem::path> copies = setAsideCopies(path_);
    // Counts on from the highest number instead of filling gaps: with 2 and 3 present the new copy
    // is 4. A reused low number would make the newest copy look the oldest.
    long number = copies.empty() ? 1 : copies.rbegin()->first + 1;
    // A name may be taken between the listing and this step; EEXIST then moves on to the next
    // number, for at most 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt, ++number) {
        const std::filesystem::path aside = setAsideName(path_, number);
        int error = 0;
        if (keepInPlace) {
            // A hard link keeps the old file without copying a byte. Where linking fails for
            // another reason than a taken name, the bytes are copied, and `error` then holds the
            // result of the copy.
            if (::link(path_.c_str(), aside.c_str()) == 0) {
                return aside;
            }
            error = errno;
            if (error != EEXIST && copyToNewFile(path_, aside, mode_, error)) {
                return aside;
            }
        } else {
            error = renameWithoutReplacing(path_, aside);
            if (error == 0) {
                return aside;
            }
        }
        if (error != EEXIST) {
            // setAside() reads the reason for its message from errno.
            errno = error;
            return std::nullopt;
        }
    }
    errno = EEXIST;
    return std::nullopt;
}

void JsonFile::setAside(const std::string& reason, bool keepInPlace) const {
    pruneSetAsideCopies();
    if (std::optional<std::filesystem::path> aside = placeAside(keepInPlace)) {
        std::fprintf(stderr, "%s: %s %s as %s: %s\n", owner_.c_str(),
                     keepInPlace ? "kept a copy of store" : "set aside unreadable store", path_.c_str(),
                     aside->c_str(), reason.c_str());
    } else {
        std::fprintf(stderr, "%s: unreadable store %s (%s) could not be set aside: %s\n", owner_.c_str(),
                     path_.c_str(), reason.c_str(), std::strerror(errno));
    }
}

} // namespace platform
