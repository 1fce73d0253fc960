#include "platform/foundation/Sandbox.hpp"

#include <mutex>
#include <system_error>

#include <sys/stat.h>

namespace platform {
namespace {

std::mutex& rootMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& rootStorage() {
    static std::filesystem::path root;
    return root;
}

// Creates the folder when missing. A failure is left for the first file operation inside it to
// report, with the reason that operation meets.
std::filesystem::path folder(const std::filesystem::path& relative) {
    std::filesystem::path path = Sandbox::root() / relative;
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

} // namespace

void Sandbox::setRoot(std::filesystem::path root) {
    std::lock_guard lock(rootMutex());
    rootStorage() = std::move(root);
}

std::filesystem::path Sandbox::root() {
    std::lock_guard lock(rootMutex());
    if (rootStorage().empty()) {
        std::error_code error;
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        rootStorage() = (error ? std::filesystem::path("/tmp") : temp) / "orvo-sandbox";
    }
    return rootStorage();
}

std::filesystem::path Sandbox::documents() {
    return folder("Documents");
}
std::filesystem::path Sandbox::preferences() {
    return folder("Library/Preferences");
}
std::filesystem::path Sandbox::applicationSupport() {
    return folder("Library/Application Support");
}
std::filesystem::path Sandbox::caches() {
    return folder("Library/Caches");
}
std::filesystem::path Sandbox::tmp() {
    return folder("tmp");
}

std::filesystem::path Sandbox::keychain() {
    std::filesystem::path path = folder("Library/Keychain");
    // Only this user may list or open the credentials, whatever the umask made of the folder.
    ::chmod(path.c_str(), S_IRWXU);
    return path;
}

} // namespace platform
