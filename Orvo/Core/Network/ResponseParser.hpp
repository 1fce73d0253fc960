#pragma once

#include "kits/http/Response.hpp"
#include "kits/json/Decode.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace orvo {

// The one shared decoder of service answers. Each response model maps its JSON keys through its
// own key list; dates travel as strings inside the models.
class ResponseParser {
public:
    // Created on first use (safely against concurrent first uses), kept for the life of the process.
    static ResponseParser& shared();

    // The answer's body decoded as T, or nothing after printing the decoding error as one line.
    template <class T> std::optional<T> decode(const kits::http::Response& answer) const {
        return decode<T>(std::string_view(answer.body));
    }
    template <class T> std::optional<T> decode(std::string_view body) const {
        auto decoded = kits::json::decode<T>(body);
        if (!decoded) {
            printFailure(decoded.error().describe());
            return std::nullopt;
        }
        return std::move(decoded).value();
    }

private:
    ResponseParser() = default;
    static void printFailure(const std::string& description);
};

} // namespace orvo
