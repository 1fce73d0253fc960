#include "kits/graphql/AnswerStream.hpp"

#include "FieldPlan.hpp"
#include "ResultArena.hpp"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kits::graphql {

namespace {

using boost::json::error_code;

// A container the parser is inside of, and what its members become.
struct OpenValue {
    enum class Kind {
        answer,     // the body's object: "data" is read, other members passed over
        selected,   // an object read with a table
        objectList, // a list field of objects, each read with the element table
        rawObject,  // an object stored whole, with all its members
        rawList,    // a list stored whole: objects and nulls, else null
        skipped,    // a value no table reads
    };
    Kind kind;
    const Selections* selections = nullptr; // selected: its table; objectList: the element table
    const FieldPlan* plan = nullptr;        // selected, once the type name is known
    const FieldPlan::Slot* from = nullptr;  // selected, objectList: the slot it is read under
    std::size_t base = 0;                   // rawObject: its first member in rawMembers_
    ResultMap map;                          // selected: its members so far, once the plan is known
    std::optional<std::size_t> slot;        // selected: the slot the next value fills (none: passed over)
    std::size_t hint = 0;                   // selected: the slot the next member most likely fills
    std::size_t lastSlot = 0;
    std::uint64_t filled = 0; // selected: the slots filled so far
    bool inOrder = true;      // selected: the members came in the plan's order
    bool awaitingTypename = false;
    bool foreign = false;  // a list: an element that is neither an object nor null
    std::size_t depth = 0; // skipped: the containers open inside it
    std::string key;       // answer, rawObject: the current member's key
    ResultList list;       // objectList, rawList
};

// The parser's handler. Any event it cannot read as the tree reader would stops the parse.
class AnswerHandler {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    explicit AnswerHandler(const Selections& root) : root_(root), arena_(ResultArena::create()) {
        open_.reserve(32); // the parser's own depth limit
    }
    AnswerHandler(const AnswerHandler&) = delete;
    AnswerHandler& operator=(const AnswerHandler&) = delete;
    ~AnswerHandler() { arena_->release(); }

    bool complete() const { return complete_; }
    std::optional<ResultMap> takeData() { return std::move(data_); }

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, error_code&) { return true; }
    bool on_comment(boost::json::string_view, error_code&) { return true; }
    bool on_number_part(boost::json::string_view, error_code&) { return true; }

    bool on_key_part(boost::json::string_view part, std::size_t, error_code&) {
        partial_.append(part.data(), part.size());
        return true;
    }
    bool on_string_part(boost::json::string_view part, std::size_t, error_code&) {
        partial_.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view last, std::size_t, error_code& ec) {
        return key(joined(last), ec) || stop(ec);
    }
    bool on_string(boost::json::string_view last, std::size_t, error_code& ec) {
        return text(joined(last), ec) || stop(ec);
    }

    bool on_int64(std::int64_t number, boost::json::string_view, error_code& ec) {
        return scalar(Value(number), ec);
    }
    bool on_uint64(std::uint64_t number, boost::json::string_view, error_code& ec) {
        const bool fits = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return scalar(fits ? Value(static_cast<std::int64_t>(number)) : Value(nullptr), ec);
    }
    bool on_double(double number, boost::json::string_view, error_code& ec) {
        // 2^63 is the first double beyond the int64 range.
        const bool integral = std::trunc(number) == number && number >= -9223372036854775808.0 &&
                              number < 9223372036854775808.0;
        return scalar(integral ? Value(static_cast<std::int64_t>(number)) : Value(nullptr), ec);
    }
    bool on_bool(bool value, error_code& ec) { return scalar(Value(value), ec); }
    bool on_null(error_code& ec) { return scalar(Value(nullptr), ec); }

    bool on_object_begin(error_code& ec) { return open(true) || stop(ec); }
    bool on_array_begin(error_code& ec) { return open(false) || stop(ec); }
    bool on_object_end(std::size_t, error_code& ec) { return close() || stop(ec); }
    bool on_array_end(std::size_t, error_code& ec) { return close() || stop(ec); }

private:
    using Kind = OpenValue::Kind;

    static bool stop(error_code& ec) {
        ec = boost::json::error::syntax;
        return false;
    }

    // A text the parser gave in parts, or in one.
    std::string_view joined(boost::json::string_view last) {
        if (partial_.empty()) {
            return {last.data(), last.size()};
        }
        partial_.append(last.data(), last.size());
        joined_ = std::move(partial_);
        partial_.clear();
        return joined_;
    }

    OpenValue& top() { return open_.back(); }

    const FieldPlan::Slot* pendingSlot() {
        OpenValue& value = top();
        return value.slot ? &value.plan->slots[*value.slot] : nullptr;
    }

    // The plan of a selected object, and the map it fills: room for every slot, in the answer's arena.
    bool resolvePlan(OpenValue& value, std::optional<std::string_view> typeName) {
        value.plan = plans_.planFor(*value.selections, typeName, value.from);
        if (value.plan == nullptr || value.plan->ambiguous) {
            return false;
        }
        value.map = ResultMap(value.plan->slots.size(), *arena_);
        return true;
    }

    bool key(std::string_view name, error_code&) {
        OpenValue& value = top();
        switch (value.kind) {
        case Kind::answer:
        case Kind::rawObject:
            value.key.assign(name);
            return true;
        case Kind::selected:
            if (value.plan == nullptr) {
                if (name == "__typename") {
                    value.awaitingTypename = true;
                    return true;
                }
                if (!resolvePlan(value, std::nullopt)) {
                    return false;
                }
            }
            value.slot = value.plan->find(name, value.hint);
            return true;
        default:
            return true;
        }
    }

    bool text(std::string_view content, error_code& ec) {
        OpenValue& value = top();
        if (value.kind == Kind::selected && value.awaitingTypename) {
            value.awaitingTypename = false;
            if (!resolvePlan(value, content)) {
                return false;
            }
            value.slot = value.plan->find("__typename", 0);
        }
        if (open_.empty() || (top().kind == Kind::selected && top().awaitingTypename)) {
            return stop(ec);
        }
        return giveText(content) || stop(ec);
    }

    bool scalar(Value&& value, error_code& ec) {
        if (open_.empty() || (top().kind == Kind::selected && top().awaitingTypename)) {
            return stop(ec);
        }
        return give(std::move(value)) || stop(ec);
    }

    // A container begins: what reads it follows from where it stands.
    bool open(bool isObject) {
        if (open_.empty()) {
            if (!isObject) {
                return false;
            }
            open_.push_back(OpenValue{Kind::answer});
            return true;
        }
        OpenValue& parent = top();
        switch (parent.kind) {
        case Kind::answer:
            if (parent.key == "errors" || (parent.key == "data" && (!isObject || dataSeen_))) {
                return false;
            }
            return parent.key == "data" ? push(Kind::selected, &root_) : push(Kind::skipped);
        case Kind::selected:
            return openMember(isObject);
        case Kind::objectList:
            if (!isObject) {
                parent.foreign = true;
                return push(Kind::skipped);
            }
            return push(Kind::selected, parent.selections, parent.from);
        case Kind::rawObject:
        case Kind::rawList:
            return push(isObject ? Kind::rawObject : Kind::rawList);
        case Kind::skipped:
            ++parent.depth;
            return true;
        }
        return false;
    }

    // A container as the value of a selected object's member.
    bool openMember(bool isObject) {
        if (top().awaitingTypename) {
            return false;
        }
        const FieldPlan::Slot* slot = pendingSlot();
        if (slot == nullptr) {
            return push(Kind::skipped);
        }
        if (slot->required) {
            return false;
        }
        const FieldType& type = slot->field->type.nullable();
        if (isObject) {
            return type.kind() == FieldType::Kind::Object
                       ? push(Kind::selected, &type.objectSelections(), slot)
                       : push(Kind::rawObject);
        }
        if (type.kind() == FieldType::Kind::List) {
            const FieldType& element = type.inner().nullable();
            if (element.kind() == FieldType::Kind::Object) {
                return push(Kind::objectList, &element.objectSelections(), slot);
            }
        }
        return push(Kind::rawList);
    }

    bool push(Kind kind, const Selections* selections = nullptr, const FieldPlan::Slot* from = nullptr) {
        OpenValue value{kind};
        value.selections = selections;
        value.from = from;
        value.base = rawMembers_.size();
        open_.push_back(std::move(value));
        return true;
    }

    // A container ends: its value goes to the one around it.
    bool close() {
        OpenValue& value = top();
        switch (value.kind) {
        case Kind::skipped:
            if (value.depth > 0) {
                --value.depth;
                return true;
            }
            open_.pop_back();
            return true;
        case Kind::answer:
            open_.pop_back();
            complete_ = true;
            return true;
        case Kind::selected: {
            std::optional<ResultMap> map = finishSelected(value);
            open_.pop_back();
            return map && give(std::move(*map));
        }
        case Kind::rawObject: {
            std::vector<ResultEntry> entries(std::make_move_iterator(rawMembers_.begin() + value.base),
                                             std::make_move_iterator(rawMembers_.end()));
            rawMembers_.resize(value.base);
            open_.pop_back();
            return give(ResultMap(std::move(entries)));
        }
        case Kind::objectList:
        case Kind::rawList: {
            Value list = value.foreign ? Value(nullptr) : Value(std::move(value.list));
            open_.pop_back();
            return give(std::move(list));
        }
        }
        return false;
    }

    // The map of a selected object: its members in the table's order.
    std::optional<ResultMap> finishSelected(OpenValue& value) {
        if (value.plan == nullptr && !resolvePlan(value, std::nullopt)) {
            return std::nullopt;
        }
        if ((value.filled & value.plan->requiredSlots) != value.plan->requiredSlots) {
            return std::nullopt;
        }
        return value.inOrder ? std::move(value.map) : inTableOrder(value);
    }

    // The members of an object the answer listed in another order than its table, in the table's.
    // The map is this reader's alone, its storage made here: its values move to the new one.
    ResultMap inTableOrder(OpenValue& value) {
        const auto entries = value.map.entries();
        std::vector<std::pair<std::size_t, const ResultEntry*>> bySlot;
        for (const auto& entry : entries) {
            bySlot.emplace_back(*value.plan->find(entry.key, 0), &entry);
        }
        std::sort(bySlot.begin(), bySlot.end());
        ResultMap map(entries.size(), *arena_);
        for (const auto& [slot, entry] : bySlot) {
            map.append(entry->key, std::move(const_cast<Value&>(entry->value)));
        }
        value.map = ResultMap();
        return map;
    }

    // A finished value, given to the container it is a member or an element of.
    bool give(Value&& finished) {
        OpenValue& value = top();
        switch (value.kind) {
        case Kind::answer:
            return giveAnswerMember(value.key, std::move(finished));
        case Kind::selected:
            return giveMember(value, std::move(finished));
        case Kind::objectList:
        case Kind::rawList:
            if (auto* map = std::get_if<ResultMap>(&finished)) {
                value.list.emplace_back(std::move(*map));
            } else if (finished.isNull()) {
                value.list.emplace_back(std::nullopt);
            } else {
                value.foreign = true;
            }
            return true;
        case Kind::rawObject: {
            const auto from = rawMembers_.begin() + static_cast<std::ptrdiff_t>(value.base);
            const bool repeated = std::any_of(
                from, rawMembers_.end(), [&](const ResultEntry& entry) { return entry.key == value.key; });
            rawMembers_.push_back({std::move(value.key), std::move(finished)});
            return !repeated;
        }
        case Kind::skipped:
            return true;
        }
        return false;
    }

    bool giveAnswerMember(const std::string& key, Value&& finished) {
        if (key == "errors") {
            return finished.isNull();
        }
        if (key != "data") {
            return true;
        }
        if (dataSeen_) {
            return false;
        }
        dataSeen_ = true;
        if (auto* map = std::get_if<ResultMap>(&finished)) {
            data_ = std::move(*map);
            return true;
        }
        return finished.isNull();
    }

    bool giveMember(OpenValue& value, Value&& finished) {
        if (!value.slot) {
            return true;
        }
        const std::size_t slot = *value.slot;
        if (!claim(value, slot, std::holds_alternative<std::string>(finished))) {
            return false;
        }
        value.map.append(value.plan->slots[slot].key, std::move(finished));
        return true;
    }

    // A text member of a selected object, made in place.
    bool giveText(std::string_view content) {
        OpenValue& value = top();
        if (value.kind != Kind::selected) {
            return give(Value(std::string(content)));
        }
        if (!value.slot) {
            return true;
        }
        const std::size_t slot = *value.slot;
        if (!claim(value, slot, true)) {
            return false;
        }
        value.map.appendText(value.plan->slots[slot].key, content);
        return true;
    }

    // The slot the value about to be given fills: false when it was filled before, or is a
    // non-null field given anything but text.
    bool claim(OpenValue& value, std::size_t slot, bool isText) {
        value.slot.reset();
        const std::uint64_t bit = slot < 64 ? std::uint64_t{1} << slot : 0;
        if (bit == 0 || (value.filled & bit) != 0 || (value.plan->slots[slot].required && !isText)) {
            return false;
        }
        value.filled |= bit;
        value.inOrder = value.inOrder && (value.map.empty() || slot > value.lastSlot);
        value.lastSlot = slot;
        value.hint = slot + 1;
        return true;
    }

    const Selections& root_;
    ResultArena* arena_;
    FieldPlans plans_;
    std::vector<OpenValue> open_;
    // The members of the objects stored whole that are open.
    std::vector<ResultEntry> rawMembers_;
    std::string partial_;
    std::string joined_;
    std::optional<ResultMap> data_;
    bool dataSeen_ = false;
    bool complete_ = false;
};

} // namespace

std::optional<FetchResult<ResultMap>> streamAnswerBody(std::string_view body,
                                                       const Selections& rootSelections) {
    boost::json::basic_parser<AnswerHandler> parser(boost::json::parse_options{}, rootSelections);
    error_code ec;
    const std::size_t used = parser.write_some(false, body.data(), body.size(), ec);
    if (ec || used != body.size() || !parser.handler().complete()) {
        return std::nullopt;
    }
    return GraphQLResult<ResultMap>{parser.handler().takeData(), std::nullopt, ResultSource::server};
}

} // namespace kits::graphql
