/*
 * Supplies the values shared by Conviva metadata, such as viewer, version and connection, and the
 * helpers that write them into a ContentInfo. Sign-in state and viewer id both rest on
 * signedInUserId, so they follow the same rule.
 */
#include "Analytics/ConvivaCommonValues.hpp"

#include "Core/Network/CellularUtil.hpp"
#include "Core/Network/Models/ChannelTvId.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "platform/foundation/Bundle.hpp"

namespace orvo::conviva {

namespace {

// Reads the store on each call; a profile without data counts as signed out.
std::optional<std::int64_t> signedInUserId() {
    std::optional<ProfileModel> profile = ProfileStore::read();
    if (!profile || !profile->data) {
        return std::nullopt;
    }
    return profile->data->id;
}

} // namespace

bool isSignedIn() {
    return signedInUserId().has_value();
}

// Falls back to the device identifier when no user id is stored.
std::string viewerId() {
    if (std::optional<std::int64_t> userId = signedInUserId()) {
        return std::to_string(*userId);
    }
    return deviceIdentifier();
}

std::string applicationVersion() {
    std::string version = platform::Bundle::main().shortVersion();
    return version.empty() ? std::string(notAvailable) : version;
}

std::string carrier() {
    return CellularUtil::getCarrierName();
}

std::string connectionType() {
    return ConvivaManager::networkTechnologyDescription(ConvivaManager::currentNetworkTechnology());
}

// Both a missing and an unknown number end up as the Orvo channel.
std::string channelName(std::optional<std::int64_t> number) {
    std::optional<ChannelTvId> channel = number ? channelTvId(*number) : std::nullopt;
    return std::string(description(channel.value_or(ChannelTvId::Orvo)));
}

void put(ContentInfo& info, const std::string& key, platform::ServiceValue value) {
    info.insert_or_assign(key, std::move(value));
}

// Erasing the key stops an earlier item's value from lingering in a reused info.
void putIfPresent(ContentInfo& info, const std::string& key, const std::optional<std::string>& text) {
    if (text) {
        info.insert_or_assign(key, *text);
    } else {
        info.erase(key);
    }
}

} // namespace orvo::conviva
