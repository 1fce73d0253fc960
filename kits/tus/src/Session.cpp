/*
 * Binds the endpoint, store, transport and cellular rule into one context. Each upload shares
 * ownership of it, so uploads may outlive the session that made them.
 */
#include "kits/tus/Session.hpp"

#include "platform/foundation/Bundle.hpp"

namespace kits::tus {

Session::Session(std::string endpoint, std::shared_ptr<UploadStore> store, bool allowsCellularAccess)
    : Session(std::move(endpoint), std::move(store), allowsCellularAccess,
              http::TransportSettings::fromBundle(platform::Bundle::main())) {}

// The provider is created once here, so all uploads of the session send through the same one.
Session::Session(std::string endpoint, std::shared_ptr<UploadStore> store, bool allowsCellularAccess,
                 http::TransportSettings settings, http::Provider::Plugins plugins)
    : context_(std::make_shared<UploadContext>(
          UploadContext{std::move(endpoint), std::move(store), allowsCellularAccess,
                        std::make_shared<http::Provider>(std::move(settings)), std::move(plugins)})) {}

std::shared_ptr<Upload> Session::makeUpload(const std::filesystem::path& file, http::Headers headers,
                                            Metadata metadata) const {
    // Upload takes weak references to itself, which work only when a shared_ptr owns it.
    return std::make_shared<Upload>(context_, file, std::move(headers), std::move(metadata));
}

} // namespace kits::tus
