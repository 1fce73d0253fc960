#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kits::http {

// Masks a JSON body in one pass over its text, without building a tree, and writes it as the JSON
// library writes a value: without blanks between tokens. It takes JSON whose members are each
// named once, whose numbers are whole numbers of at most 18 digits written the library's way (no
// leading zero, no "-0"), whose strings are ASCII with no escapes but \" \\ \b \f \n \r \t (and
// none in member names), at most 16 levels deep. For such a body the result is byte for byte what
// parsing it, masking the tree and writing it again gives: every secret member's value becomes
// "***" and every other text value goes through the text masker. Any other body is refused, and
// the caller masks it the slow way.
class JsonBodyMasker {
public:
    // Masks a text value; says whether anything was masked (`masked` then holds the result).
    using TextMasker = bool (*)(std::string_view text, std::string& masked);

    JsonBodyMasker(std::string_view body, TextMasker maskText);

    // The masked body, or nothing when the body is not in the form above.
    std::optional<std::string> mask();

private:
    bool value(int depth, bool masking);
    bool token(int depth, bool masking);
    void blanks(bool masking);
    bool object(int depth, bool masking);
    bool array(int depth, bool masking);
    bool member(std::size_t firstKey, int depth, bool masking);
    bool text(bool masking);
    bool string(std::string_view& content, bool& escaped);
    bool number();
    bool literal(std::string_view word);
    bool take(char c);
    // Writes what the body holds up to `from`, then `with` in place of [from, to).
    void replace(std::size_t from, std::size_t to, std::string_view with);
    void writeEscaped(std::string_view text);

    std::string_view body_;
    TextMasker maskText_;
    std::size_t pos_ = 0;
    std::size_t copied_ = 0;
    std::string out_;
    std::string decoded_;
    std::string masked_;
    std::string escaped_;
    // The names of the members read so far in each object that is still open.
    std::vector<std::string_view> keys_;
};

} // namespace kits::http
