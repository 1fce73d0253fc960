#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The app's audio session: its category and whether it is active. Headless: it only keeps what
// the app set. Each call answers an error text, or nothing when it succeeded.
class AVAudioSession {
public:
    static constexpr const char* categoryAmbient = "AVAudioSessionCategoryAmbient";
    static constexpr const char* categorySoloAmbient = "AVAudioSessionCategorySoloAmbient";
    static constexpr const char* categoryPlayback = "AVAudioSessionCategoryPlayback";

    static AVAudioSession& sharedInstance();

    std::optional<std::string> setCategory(const std::string& category);
    std::optional<std::string> setActive(bool active);

    std::string category() const;
    bool isActive() const;

    // Back to the system's start: solo ambient, inactive.
    void reset();

private:
    AVAudioSession() = default;
    mutable std::mutex mutex_;
    std::string category_ = categorySoloAmbient;
    bool active_ = false;
};

} // namespace platform
