/*
 * Puts together the JSON answers that the list tests script. pageJson() calls an item builder once
 * per row with a zero-based index, joins the results and closes the page with statusJson(). Text
 * is spliced in without escaping, so a message or item must already be valid inside JSON.
 */
#pragma once

#include <cstddef>
#include <string>

namespace orvo::testing {

// Answer bodies of the personal lists, built small: `rows` items of a page with status `code`.
inline std::string statusJson(int code, const std::string& message = "") {
    return R"({"code":)" + std::to_string(code) + R"(,"message_client":")" + message +
           R"(","message_server":""})";
}

// The number is the index plus one and is used for id, title, episode and link, so row 0 is "Part
// 1", episode 1. The 300 of 1200 watched makes a quarter.
inline std::string historyItemJson(std::size_t i) {
    const auto n = std::to_string(i + 1);
    return R"({"program_id":3,"program_title":"Harbour","program_icon":"i.png","content_type":"episode",)"
           R"("last_duration":300,"is_bookmark":0,"create_at":1700000000,"content_id":)" +
           n + R"(,"content_title":"Part )" + n +
           R"(","portrait_image":"p.jpg","landscape_image":"l.jpg","content_summary":"s","duration":1200,)"
           R"("episode":)" +
           n + R"(,"season":1,"share_link":"https://orvo.example/v/)" + n + R"("})";
}

// Also a quarter watched, 600 of 2400, but with a genre and no bookmark flag, portrait image or
// share link.
inline std::string watchItemJson(std::size_t i) {
    const auto n = std::to_string(i + 1);
    return R"({"program_id":3,"program_title":"Harbour","program_icon":"i.png","content_type":"episode",)"
           R"("last_duration":600,"create_at":1700000000,"content_id":)" +
           n + R"(,"content_title":"Part )" + n +
           R"(","landscape_image":"l.jpg","content_summary":"s","duration":2400,"season":1,"episode":)" + n +
           R"(,"genre":"Drama"})";
}

inline std::string detailItemJson(std::size_t i) {
    const auto n = std::to_string(i + 1);
    return R"({"program_id":3,"program_title":"Harbour","program_icon":"i.png","content_type":"clip",)"
           R"("content_id":)" +
           n + R"(,"content_title":"Clip )" + n +
           R"(","portrait_image":"p.jpg","landscape_image":"l.jpg","content_summary":"s","season":1,"episode":)" +
           n + "}";
}

// A page of `rows` items made by `item`, with a meta block whose image path is "https://img.example/".
template <class Item> std::string pageJson(std::size_t rows, Item item, int code = 0) {
    // Zero rows give an empty array, not a missing one. The pagination numbers stay the same
    // whatever `rows` is, so a test of 10 against 9 rows differs in the rows alone.
    std::string data;
    for (std::size_t i = 0; i < rows; ++i) {
        data += (i ? "," : "") + item(i);
    }
    return R"({"data":[)" + data +
           R"(],"meta":{"pagination":{"current_page":1,"per_page":10,"total":30,"total_page":3},)"
           R"("image_path":"https://img.example/"},"status":)" +
           statusJson(code) + "}";
}

} // namespace orvo::testing
