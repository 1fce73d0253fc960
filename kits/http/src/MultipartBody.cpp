/*
 * Writes form parts as a multipart/form-data body and reads such a body back. encodeMultipart()
 * picks a boundary that occurs in no part's data, and returns it in the content type beside the
 * body. decodeMultipart() takes the boundary from that content type, cuts the body at it and has
 * decodePart() split each piece into headers and data. The reader accepts the layout the writer
 * produces and gives up on the whole body when one piece does not fit.
 */
#include "kits/http/MultipartBody.hpp"

#include <cstdint>

namespace kits::http {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool occursInAny(const std::vector<MultipartFormData>& parts, const std::string& boundary) {
    for (const auto& part : parts) {
        if (part.data.find(boundary) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A boundary made from a counter; a part that happens to hold it moves the counter on.
std::string boundaryFor(const std::vector<MultipartFormData>& parts) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t seed = 0x6f72766f5f6d7074ULL;
    for (const auto& part : parts) {
        // The seed depends on the number, order and sizes of the parts alone, so equal parts get
        // equal boundaries. The unsigned arithmetic may wrap around.
        seed = seed * 1099511628211ULL + part.data.size();
    }
    for (;;) {
        std::string boundary = "orvo.boundary.";
        // Sixteen hexadecimal digits, highest first, so the boundary has a fixed length of 30
        // characters.
        for (int shift = 60; shift >= 0; shift -= 4) {
            boundary.push_back(kHex[(seed >> shift) & 15]);
        }
        if (!occursInAny(parts, boundary)) {
            return boundary;
        }
        ++seed;
    }
}

// Quotes and line breaks would end a disposition value early; they are dropped.
std::string dispositionValue(std::string_view value) {
    std::string clean;
    for (char c : value) {
        if (c != '"' && c != '\r' && c != '\n' && c != '\0') {
            clean.push_back(c);
        }
    }
    return clean;
}

std::optional<std::string> boundaryOf(std::string_view contentType) {
    const auto at = contentType.find("boundary=");
    if (contentType.find("multipart/form-data") == std::string_view::npos || at == std::string_view::npos) {
        return std::nullopt;
    }
    // From boundary="ab"; x=1 this takes what follows the equals sign, cuts it at the semicolon
    // and then removes the quotes, leaving ab. Without a semicolon the rest of the text is taken.
    auto boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    // An empty boundary would leave "--" as the delimiter, which ordinary data can contain.
    if (boundary.empty()) {
        return std::nullopt;
    }
    return std::string(boundary);
}

// The value of `name="…"` in a Content-Disposition line, or empty text.
std::string dispositionParameter(std::string_view line, std::string_view name) {
    // The leading "; " keeps a search for name from matching the end of filename=".
    const std::string marker = std::string("; ") + std::string(name) + "=\"";
    const auto at = line.find(marker);
    if (at == std::string_view::npos) {
        return {};
    }
    const auto start = at + marker.size();
    const auto end = line.find('"', start);
    return end == std::string_view::npos ? std::string() : std::string(line.substr(start, end - start));
}

std::optional<MultipartFormData> decodePart(std::string_view text) {
    const auto headersEnd = text.find("\r\n\r\n");
    if (headersEnd == std::string_view::npos) {
        return std::nullopt;
    }
    MultipartFormData part;
    auto headers = text.substr(0, headersEnd);
    while (!headers.empty()) {
        const auto end = headers.find(kLineBreak);
        const auto line = headers.substr(0, end);
        if (line.rfind("Content-Disposition:", 0) == 0) {
            part.name = dispositionParameter(line, "name");
            part.fileName = dispositionParameter(line, "filename");
        } else if (line.rfind("Content-Type: ", 0) == 0) {
            part.mimeType = std::string(line.substr(14));
        }
        // The last header line has no line break after it, because the search for the blank line
        // cut it off; an empty view then ends the loop.
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
    }
    part.data = std::string(text.substr(headersEnd + 4));
    return part;
}

} // namespace

MultipartBody encodeMultipart(const std::vector<MultipartFormData>& parts) {
    const std::string boundary = boundaryFor(parts);
    std::size_t size = 0;
    for (const auto& part : parts) {
        // Only an estimate to spare the string from growing: 128 covers the fixed header text of a
        // part.
        size += part.data.size() + part.name.size() + part.fileName.size() + part.mimeType.size() + 128;
    }
    MultipartBody result;
    result.contentType = "multipart/form-data; boundary=" + boundary;
    result.body.reserve(size + boundary.size() * (parts.size() + 1) + 8);
    for (const auto& part : parts) {
        result.body.append("--").append(boundary).append(kLineBreak);
        result.body.append("Content-Disposition: form-data; name=\"").append(dispositionValue(part.name));
        result.body.append("\"");
        if (!part.fileName.empty()) {
            result.body.append("; filename=\"").append(dispositionValue(part.fileName)).append("\"");
        }
        result.body.append(kLineBreak);
        if (!part.mimeType.empty()) {
            std::string type;
            for (char c : part.mimeType) {
                // A line break in the type would start another header line, so it is dropped.
                if (c != '\r' && c != '\n') {
                    type.push_back(c);
                }
            }
            result.body.append("Content-Type: ").append(type).append(kLineBreak);
        }
        // The first line break makes the blank line that ends the headers. The last one belongs to
        // the next delimiter, not to the data, and the reader removes it again.
        result.body.append(kLineBreak).append(part.data).append(kLineBreak);
    }
    result.body.append("--").append(boundary).append("--").append(kLineBreak);
    return result;
}

std::optional<std::vector<MultipartFormData>> decodeMultipart(std::string_view body,
                                                              std::string_view contentType) {
    const auto boundary = boundaryOf(contentType);
    if (!boundary) {
        return std::nullopt;
    }
    const std::string delimiter = "--" + *boundary;
    // The body must open with a delimiter line. Text before it is refused, and so is a body of no
    // parts, which has just the closing delimiter.
    if (body.rfind(delimiter + "\r\n", 0) != 0) {
        return std::nullopt;
    }
    std::vector<MultipartFormData> parts;
    std::size_t at = delimiter.size() + 2;
    // Including the line break in the search returns the data without the one the writer added,
    // while line breaks of its own stay.
    const std::string next = "\r\n" + delimiter;
    for (;;) {
        const auto end = body.find(next, at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        auto part = decodePart(body.substr(at, end - at));
        if (!part) {
            return std::nullopt;
        }
        parts.push_back(std::move(*part));
        at = end + next.size();
        // Two dashes close the body, and what follows them is ignored. If neither dashes nor a
        // line break follow, the match was only the start of a longer text, and the body is
        // refused.
        if (body.substr(at, 2) == "--") {
            return parts;
        }
        if (body.substr(at, 2) != "\r\n") {
            return std::nullopt;
        }
        at += 2;
    }
}

} // namespace kits::http
