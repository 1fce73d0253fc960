#pragma once

#include "kits/tus/Protocol.hpp"
#include "kits/tus/Upload.hpp"
#include "kits/tus/UploadStore.hpp"

#include "kits/http/Provider.hpp"
#include "kits/http/Target.hpp"
#include "kits/http/TransportSettings.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace kits::tus {

// Uploads files to one tus 1.0 endpoint (the address that creates uploads), remembering each
// unfinished upload's address in a store so that it can resume later, in this process or the
// next. Requests go through kits/http on the main run loop; use from the main thread.
class Session {
public:
    // Transport settings from the main bundle.
    Session(std::string endpoint, std::shared_ptr<UploadStore> store, bool allowsCellularAccess);
    Session(std::string endpoint, std::shared_ptr<UploadStore> store, bool allowsCellularAccess,
            http::TransportSettings settings, http::Provider::Plugins plugins = {});

    // An upload of a local file, idle until resume(). `headers` go with every request; `metadata`
    // with the creation.
    std::shared_ptr<Upload> makeUpload(const std::filesystem::path& file, http::Headers headers = {},
                                       Metadata metadata = {}) const;

    const std::string& endpoint() const { return context_->endpoint; }

private:
    std::shared_ptr<const UploadContext> context_;
};

} // namespace kits::tus
