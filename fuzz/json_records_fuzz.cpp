// Service answers decoded into the app's records: decoding never crashes, it gives what reading a
// parsed tree gives (the same record or the same error), and a record that decodes encodes to JSON
// that decodes to the same record.
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"
#include "kits/json/detail/Document.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The decoder pulls most texts straight into the records; the tree is the reference.
template <class Record>
bool agreesWithTree(std::string_view text, const kits::json::Result<Record>& decoded) {
    kits::json::detail::Document document(text);
    if (document.root() == nullptr) {
        return !decoded && decoded.error() == *document.error();
    }
    auto tree = kits::json::decodeValue<Record>(*document.root());
    return decoded ? tree && tree.value() == decoded.value() : !tree && tree.error() == decoded.error();
}

template <class Record> void roundTrip(std::string_view text) {
    auto decoded = kits::json::decode<Record>(text);
    if (!agreesWithTree(text, decoded)) {
        std::abort();
    }
    if (!decoded) {
        return;
    }
    auto again = kits::json::decode<Record>(kits::json::encode(decoded.value()));
    if (!again || !(again.value() == decoded.value())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    roundTrip<orvo::StatusModel>(text);
    roundTrip<orvo::VisitorModel>(text);
    roundTrip<orvo::EpisodeModel>(text);
    roundTrip<orvo::ProfileModel>(text);
    return 0;
}
