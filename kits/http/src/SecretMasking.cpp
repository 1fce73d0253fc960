#include "kits/http/SecretMasking.hpp"

#include "CaseInsensitive.hpp"

#include "platform/foundation/PercentEncoding.hpp"

#include <boost/json.hpp>

#include <array>
#include <cctype>

namespace kits::http {

namespace {

constexpr std::size_t kLongestShownBody = 4096;

constexpr std::array kSecretParts{std::string_view("token"), std::string_view("password"),
                                  std::string_view("apikey"), std::string_view("secret")};
constexpr std::array kSecretNames{std::string_view("authorization"),
                                  std::string_view("proxyauthorization"),
                                  std::string_view("cookie"),
                                  std::string_view("setcookie"),
                                  std::string_view("otp"),
                                  std::string_view("otpcode"),
                                  std::string_view("key")};

// "a=1&token=x" with every secret item's value masked.
std::string maskPairs(std::string_view pairs) {
    std::string masked;
    std::size_t start = 0;
    while (start <= pairs.size()) {
        std::size_t end = std::min(pairs.find('&', start), pairs.size());
        std::string_view item = pairs.substr(start, end - start);
        auto equals = item.find('=');
        std::string_view rawName = item.substr(0, equals);
        auto name = platform::percentDecode(rawName);
        if (equals != std::string_view::npos && isSecretName(name ? *name : std::string(rawName))) {
            masked += rawName;
            masked += '=';
            masked += kMask;
        } else {
            masked += item;
        }
        if (end < pairs.size())
            masked += '&';
        start = end + 1;
    }
    return masked;
}

void maskJson(boost::json::value& value) {
    if (auto* object = value.if_object()) {
        for (auto& member : *object) {
            if (isSecretName(member.key()))
                member.value() = kMask;
            else
                maskJson(member.value());
        }
    } else if (auto* array = value.if_array()) {
        for (auto& element : *array)
            maskJson(element);
    }
}

bool isText(std::string_view body) {
    for (char c : body) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

bool looksLikeJson(std::string_view body, std::string_view contentType) {
    if (lowercased(contentType).find("json") != std::string::npos)
        return true;
    auto first = body.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

} // namespace

bool isSecretName(std::string_view name) {
    std::string normal;
    for (char c : lowercased(name)) {
        if (c != '-' && c != '_')
            normal += c;
    }
    for (auto name : kSecretNames) {
        if (normal == name)
            return true;
    }
    for (auto part : kSecretParts) {
        if (normal.find(part) != std::string::npos)
            return true;
    }
    return false;
}

std::string maskAddress(std::string_view address) {
    std::string masked(address);
    // user:password@ in the authority
    if (auto scheme = masked.find("://"); scheme != std::string::npos) {
        auto authorityEnd = std::min(masked.find_first_of("/?#", scheme + 3), masked.size());
        auto at = masked.rfind('@', authorityEnd);
        if (at != std::string::npos && at > scheme + 3)
            masked.replace(scheme + 3, at - scheme - 3, kMask);
    }
    auto question = masked.find('?');
    if (question == std::string::npos)
        return masked;
    auto hash = std::min(masked.find('#', question), masked.size());
    return masked.substr(0, question + 1) +
           maskPairs(std::string_view(masked).substr(question + 1, hash - question - 1)) +
           masked.substr(hash);
}

std::string maskBody(std::string_view body, std::string_view contentType) {
    if (looksLikeJson(body, contentType)) {
        boost::system::error_code error;
        auto value = boost::json::parse(body, error);
        if (!error) {
            maskJson(value);
            return boost::json::serialize(value);
        }
    }
    if (lowercased(contentType).find("x-www-form-urlencoded") != std::string::npos)
        return maskPairs(body);
    if (!isText(body))
        return "<" + std::to_string(body.size()) + " bytes>";
    if (body.size() > kLongestShownBody)
        return std::string(body.substr(0, kLongestShownBody)) + "... (" + std::to_string(body.size()) +
               " bytes)";
    return std::string(body);
}

} // namespace kits::http
