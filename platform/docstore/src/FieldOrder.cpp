/*
 * Compares two JSON field values in two steps: the rank of their kinds decides first, and values
 * of equal rank are then compared by the rule for that rank. Query::arrange sorts documents by the
 * sign of the result.
 */
#include "FieldOrder.hpp"

#include <boost/json/serialize.hpp>

namespace platform {
namespace {

int rank(const boost::json::value& value) {
    switch (value.kind()) {
    case boost::json::kind::null:
        return 0;
    case boost::json::kind::bool_:
        return 1;
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return 2;
    case boost::json::kind::string:
        return 3;
    case boost::json::kind::array:
        return 4;
    case boost::json::kind::object:
        return 5;
    }
    return 6;
}

template <class T> int compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Two int64 or two uint64 values compare exactly, so 9007199254740993 stays above
// 9007199254740992, which a double cannot tell apart. Mixed pairs such as 2 and 2.5 are compared
// as doubles.
int compareNumbers(const boost::json::value& a, const boost::json::value& b) {
    if (a.is_int64() && b.is_int64()) {
        return compare(a.as_int64(), b.as_int64());
    }
    if (a.is_uint64() && b.is_uint64()) {
        return compare(a.as_uint64(), b.as_uint64());
    }
    return compare(a.to_number<double>(), b.to_number<double>());
}

} // namespace

int compareFieldValues(const boost::json::value& a, const boost::json::value& b) {
    int kinds = compare(rank(a), rank(b));
    if (kinds != 0) {
        return kinds;
    }
    switch (rank(a)) {
    case 1:
        return compare(a.as_bool(), b.as_bool());
    case 2:
        return compareNumbers(a, b);
    case 3:
        return compare(std::string_view(a.as_string()), std::string_view(b.as_string()));
    case 4:
    case 5:
        return compare(boost::json::serialize(a), boost::json::serialize(b));
    // Two nulls end up here and count as equal.
    default:
        return 0;
    }
}

} // namespace platform
