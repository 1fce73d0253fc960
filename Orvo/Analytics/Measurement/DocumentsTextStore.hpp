#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// Named texts kept as files directly in a folder (the sandbox's Documents folder for the
// measurement SDK). Names are the SDK's fixed entry names, never outside text.
//
// A write goes to a temporary file in the same folder that is then renamed over the old file, so
// a process killed at any moment leaves the old text or the new one, never a torn file. The file is
// not flushed to disk: a power loss may bring back an older text.
class DocumentsTextStore {
public:
    explicit DocumentsTextStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The text of the file, or none when it is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    // Replaces the file's text; false when it could not be written (the old text then stays).
    bool write(std::string_view name, const std::string& text) const;
    void remove(std::string_view name) const;
    // Deletes what interrupted writes left behind.
    void removeStaleTemporaries() const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace orvo
