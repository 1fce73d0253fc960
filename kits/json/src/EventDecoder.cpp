#include "kits/json/detail/EventDecoder.hpp"

#include "kits/json/detail/Document.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

namespace kits::json::detail {
namespace {

using boost::json::error_code;
using boost::json::string_view;

// Where the next value goes: a member, an element or a map entry; `shape` null skips the value.
struct Slot {
    const Shape* shape = nullptr;
    void* out = nullptr;
    Absence absence = Absence::fails;
};

// A record, array or map being filled.
struct Frame {
    const Shape* shape = nullptr;
    void* out = nullptr;
    Slot next;              // record and map: the slot the last key named
    std::uint64_t seen = 0; // record: the members met so far, one bit each
    std::size_t cursor = 0; // record: the member the search for the next key starts at
};

template <class Word> Word load(const char* at) {
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Keys are short: compared a word at a time in place, the last word overlapping the one before,
// rather than through a call to memcmp or byte by byte.
bool sameKey(std::string_view key, std::string_view name) {
    const std::size_t size = key.size();
    if (size != name.size()) {
        return false;
    }
    const char* a = key.data();
    const char* b = name.data();
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (load<std::uint64_t>(a + at) != load<std::uint64_t>(b + at)) {
                return false;
            }
        }
        return load<std::uint64_t>(a + size - 8) == load<std::uint64_t>(b + size - 8);
    }
    if (size >= 4) {
        return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
               load<std::uint32_t>(a + size - 4) == load<std::uint32_t>(b + size - 4);
    }
    // One to three bytes: the first, the middle and the last cover them all.
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

// The parser's handler. Every event either fills the target or refuses (returns false), which
// stops the parser; the caller then leaves the text to the tree reader.
class Handler {
public:
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    Handler(const Shape& shape, void* out) : root_{&shape, out, Absence::fails} {}

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
    bool on_number_part(string_view, error_code&) { return true; }

    bool on_object_begin(error_code& ec) { return check(beginContainer(true), ec); }
    bool on_object_end(std::size_t size, error_code& ec) { return check(endContainer(true, size), ec); }
    bool on_array_begin(error_code& ec) { return check(beginContainer(false), ec); }
    bool on_array_end(std::size_t size, error_code& ec) { return check(endContainer(false, size), ec); }

    bool on_key_part(string_view part, std::size_t, error_code&) { return appendPart(part); }
    bool on_key(string_view last, std::size_t, error_code& ec) { return lastPart(last, true, ec); }
    bool on_string_part(string_view part, std::size_t, error_code&) { return appendPart(part); }
    bool on_string(string_view last, std::size_t, error_code& ec) { return lastPart(last, false, ec); }

    bool on_int64(std::int64_t number, string_view, error_code& ec) { return integer(number, ec); }
    bool on_uint64(std::uint64_t number, string_view, error_code& ec) {
        return scalar(boost::json::value(number), ec);
    }
    bool on_double(double number, string_view, error_code& ec) {
        return scalar(boost::json::value(number), ec);
    }
    bool on_bool(bool flag, error_code& ec) { return scalar(boost::json::value(flag), ec); }
    bool on_null(error_code& ec) {
        if (rawDepth_ > 0) {
            raw_->push_null();
            return true;
        }
        if (skipDepth_ > 0) {
            return true;
        }
        const Slot slot = take();
        return slot.shape == nullptr || check(null(slot), ec);
    }

private:
    static bool check(bool ok, error_code& ec) {
        if (!ok) {
            ec = boost::json::error::exception; // any error: it only stops the parser
        }
        return ok;
    }

    bool appendPart(string_view part) {
        if (rawDepth_ > 0) {
            raw_->push_chars(part);
        } else if (skipDepth_ == 0) {
            pending_.append(part.data(), part.size());
        }
        return true;
    }

    // The end of a key or text: the key names the next slot, the text fills it.
    bool lastPart(string_view last, bool isKey, error_code& ec) {
        if (rawDepth_ > 0) {
            isKey ? raw_->push_key(last) : raw_->push_string(last);
            return true;
        }
        if (skipDepth_ > 0) {
            return true;
        }
        if (pending_.empty()) {
            return check(isKey ? key({last.data(), last.size()}) : text({last.data(), last.size()}), ec);
        }
        // The parser hands a text or key over in parts when it holds escapes.
        pending_.append(last.data(), last.size());
        const bool ok = isKey ? key(pending_) : text(pending_);
        pending_.clear();
        return check(ok, ec);
    }

    // The slot the next value fills.
    Slot take() {
        if (depth_ == 0) {
            return root_;
        }
        Frame& top = frames_[depth_ - 1];
        if (top.shape->kind == ShapeKind::array) {
            return {top.shape->inner, top.shape->emplace(top.out), Absence::fails};
        }
        return top.next;
    }

    // Past the optionals around a present value.
    static Slot present(Slot slot) {
        while (slot.shape->kind == ShapeKind::optional || slot.shape->kind == ShapeKind::shared) {
            slot.out = slot.shape->emplace(slot.out);
            slot.shape = slot.shape->inner;
        }
        return slot;
    }

    bool scalar(const boost::json::value& value, error_code& ec) {
        if (rawDepth_ > 0) {
            pushRaw(value);
            return true;
        }
        if (skipDepth_ > 0) {
            return true;
        }
        Slot slot = take();
        if (slot.shape == nullptr) {
            return true;
        }
        return check(filled(present(slot), value), ec);
    }

    // The common integer member reads the number as it is; anything else goes through its value.
    bool integer(std::int64_t number, error_code& ec) {
        if (rawDepth_ > 0 || skipDepth_ > 0) {
            return scalar(boost::json::value(number), ec);
        }
        Slot slot = take();
        if (slot.shape == nullptr) {
            return true;
        }
        slot = present(slot);
        if (slot.shape->integer != nullptr) {
            return check(slot.shape->integer(slot.out, number), ec);
        }
        return check(filled(slot, boost::json::value(number)), ec);
    }

    static bool filled(const Slot& slot, const boost::json::value& value) {
        switch (slot.shape->kind) {
        case ShapeKind::leaf:
            return slot.shape->scalar != nullptr && slot.shape->scalar(slot.out, value);
        case ShapeKind::value:
            *static_cast<boost::json::value*>(slot.out) = value;
            return true;
        default:
            return false;
        }
    }

    static bool null(const Slot& slot) {
        if (slot.absence == Absence::keeps) {
            return true;
        }
        switch (slot.shape->kind) {
        case ShapeKind::optional:
            slot.shape->clear(slot.out);
            return true;
        case ShapeKind::value:
            *static_cast<boost::json::value*>(slot.out) = nullptr;
            return true;
        default:
            return false;
        }
    }

    bool text(std::string_view value) {
        Slot slot = take();
        if (slot.shape == nullptr) {
            return true;
        }
        if (slot.shape->kind == ShapeKind::optional && slot.shape->text != nullptr) {
            return slot.shape->text(slot.out, value);
        }
        slot = present(slot);
        switch (slot.shape->kind) {
        case ShapeKind::leaf:
            return slot.shape->text != nullptr && slot.shape->text(slot.out, value);
        case ShapeKind::value:
            *static_cast<boost::json::value*>(slot.out) = boost::json::string(value);
            return true;
        default:
            return false;
        }
    }

    bool beginContainer(bool isObject) {
        if (rawDepth_ > 0) {
            ++rawDepth_;
            return true;
        }
        if (skipDepth_ > 0) {
            ++skipDepth_;
            return true;
        }
        Slot slot = take();
        if (slot.shape == nullptr) {
            skipDepth_ = 1;
            return true;
        }
        slot = present(slot);
        const ShapeKind kind = slot.shape->kind;
        if (kind == ShapeKind::value) {
            startRaw(slot.out);
            return true;
        }
        if (isObject ? (kind != ShapeKind::record && kind != ShapeKind::map) : kind != ShapeKind::array) {
            return false;
        }
        if (kind != ShapeKind::record) {
            slot.shape->clear(slot.out);
        }
        frames_[depth_++] = Frame{slot.shape, slot.out, {}};
        return true;
    }

    bool endContainer(bool isObject, std::size_t size) {
        if (rawDepth_ > 0) {
            isObject ? raw_->push_object(size) : raw_->push_array(size);
            if (--rawDepth_ == 0) {
                *rawTarget_ = raw_->release();
            }
            return true;
        }
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        const Frame& top = frames_[--depth_];
        return top.shape->kind != ShapeKind::record || fillAbsent(top);
    }

    // The members whose keys did not come: reset, kept or a failure.
    static bool fillAbsent(const Frame& frame) {
        const std::size_t count = frame.shape->fieldCount;
        const std::uint64_t all =
            count == kMaxEventFields ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        for (std::uint64_t unseen = all & ~frame.seen; unseen != 0; unseen &= unseen - 1) {
            const FieldShape& field = frame.shape->fields[std::countr_zero(unseen)];
            if (field.absence == Absence::fails) {
                return false;
            }
            if (field.absence == Absence::resets) {
                field.shape->clear(field.at(frame.out));
            }
        }
        return true;
    }

    bool key(std::string_view name) {
        Frame& top = frames_[depth_ - 1];
        if (top.shape->kind == ShapeKind::map) {
            void* entry = top.shape->entry(top.out, name);
            top.next = {top.shape->inner, entry, Absence::fails};
            return entry != nullptr; // a key written twice: the tree reader knows which one wins
        }
        if ((top.shape->keyLengths & lengthBit(name.size())) == 0) {
            top.next = {};
            return true;
        }
        const std::size_t count = top.shape->fieldCount;
        const FieldShape* fields = top.shape->fields;
        // Answers mostly list keys in the order the record declares them, with a few the record
        // does not list between: the search starts after the previous match and wraps around.
        std::size_t found = count;
        for (std::size_t n = 0, i = top.cursor; n < count; ++n, ++i) {
            if (i == count) {
                i = 0;
            }
            if (sameKey(name, fields[i].name)) {
                found = i;
                break;
            }
        }
        if (found == count) {
            top.next = {};
            return true;
        }
        const std::uint64_t bit = std::uint64_t{1} << found;
        if ((top.seen & bit) != 0) {
            return false;
        }
        top.seen |= bit;
        top.cursor = found + 1 == count ? 0 : found + 1;
        const FieldShape& field = fields[found];
        top.next = {field.shape, field.at(top.out), field.absence};
        return true;
    }

    // A JSON value member takes the whole value, built as the tree parser builds it.
    void startRaw(void* target) {
        if (!raw_) {
            raw_.emplace();
        }
        raw_->reset();
        rawTarget_ = static_cast<boost::json::value*>(target);
        rawDepth_ = 1;
    }

    void pushRaw(const boost::json::value& value) {
        switch (value.kind()) {
        case boost::json::kind::null:
            raw_->push_null();
            break;
        case boost::json::kind::bool_:
            raw_->push_bool(value.get_bool());
            break;
        case boost::json::kind::int64:
            raw_->push_int64(value.get_int64());
            break;
        case boost::json::kind::uint64:
            raw_->push_uint64(value.get_uint64());
            break;
        default:
            raw_->push_double(value.get_double());
            break;
        }
    }

    Slot root_;
    // The parser refuses nesting deeper than kMaxDepth, so the frames never outgrow this.
    std::array<Frame, kMaxDepth + 1> frames_;
    std::size_t depth_ = 0;
    std::string pending_;       // the parts of a text or key so far
    std::size_t skipDepth_ = 0; // inside the value of a key the record does not list
    std::size_t rawDepth_ = 0;  // inside a JSON value member
    std::optional<boost::json::value_stack> raw_;
    boost::json::value* rawTarget_ = nullptr;
};

} // namespace

bool decodeEvents(std::string_view text, const Shape& shape, void* out) {
    if (shape.kind == ShapeKind::treeOnly) {
        return false;
    }
    boost::json::basic_parser<Handler> parser(parseOptions(), shape, out);
    error_code ec;
    const std::size_t consumed = parser.write_some(false, text.data(), text.size(), ec);
    return !ec && consumed == text.size();
}

} // namespace kits::json::detail
