// Service answers decoded into the app's records: decoding never crashes, and a record that
// decodes encodes to JSON that decodes to the same record.
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/StatusModel.hpp"
#include "Core/Network/Models/VisitorModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

template <class Record> void roundTrip(std::string_view text) {
    auto decoded = kits::json::decode<Record>(text);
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
