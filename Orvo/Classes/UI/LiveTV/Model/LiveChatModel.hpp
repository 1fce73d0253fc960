#pragma once

#include <optional>
#include <string>
#include <utility>

namespace orvo {

// One chat line as the chat lists show it: the sender's name, the time (milliseconds since 1970 as
// decimal text), the message and the sender's avatar address. Any of them may be absent.
struct LiveChatModel {
    LiveChatModel(std::optional<std::string> name, std::optional<std::string> time,
                  std::optional<std::string> chat, std::optional<std::string> image)
        : name(std::move(name)), time(std::move(time)), chat(std::move(chat)), image(std::move(image)) {}

    std::optional<std::string> name;
    std::optional<std::string> time;
    std::optional<std::string> chat;
    std::optional<std::string> image;

    bool operator==(const LiveChatModel&) const = default;
};

} // namespace orvo
