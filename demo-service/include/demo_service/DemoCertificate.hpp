#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace demo_service {

// The demo service's self-signed certificate (a CA that is also the server certificate) and its
// key, kept in a state folder: made on first use, reused later, made anew when it is unreadable,
// expired, or no longer covers the names the service answers for.
//
// It covers localhost, 127.0.0.1, *.orvo.example, *.dev.orvo.example and *.staging.orvo.example.
struct DemoCertificate {
    std::filesystem::path certFile; // PEM certificate; the CA file clients trust
    std::filesystem::path keyFile;  // PEM private key, mode 0600

    // Loads the certificate of `stateDir`, or makes one. Safe when several processes share the
    // folder. Returns an error text, or nothing with `out` filled in.
    static std::optional<std::string> loadOrCreate(const std::filesystem::path& stateDir,
                                                   DemoCertificate& out);
};

} // namespace demo_service
