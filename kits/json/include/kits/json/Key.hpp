#pragma once

#include <string_view>

namespace kits::json {

// What decoding does when a key is missing or holds null. A std::optional member is always absent
// then, whatever the policy; the policy matters for every other member.
enum class WhenAbsent {
    fails,            // the record, and the answer around it, does not decode
    keepsInitialValue // the member keeps the value the record's default constructor gave it
};

// One entry of a record's key list: the JSON key and the member it fills. The same list serves
// decoding and encoding, and encoding writes the keys in the order the list declares them.
template <class Owner, class Member, WhenAbsent Policy = WhenAbsent::fails> struct Key {
    std::string_view name;
    Member Owner::*member;

    // The lenient form: a missing or null key leaves the member at its initial value (0, "", an
    // empty list...). A value of another JSON type still fails.
    constexpr Key<Owner, Member, WhenAbsent::keepsInitialValue> orDefault() const { return {name, member}; }
};

// key("message_client", &StatusModel::messageClient)
template <class Owner, class Member>
constexpr Key<Owner, Member> key(std::string_view name, Member Owner::*member) {
    return {name, member};
}

} // namespace kits::json
