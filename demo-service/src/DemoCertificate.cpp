/*
 * Keeps a self-signed certificate and its private key in a state folder and reuses them for as
 * long as they pass every check. Under a file lock, loadOrCreate tests the stored pair with usable
 * and has create replace both files when any check fails. The lock spans the test and the writing,
 * so a process that waited for it finds the finished pair and reuses it. Failures come back as
 * text.
 */
#include "demo_service/DemoCertificate.hpp"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace demo_service {
namespace fs = std::filesystem;

namespace {

constexpr const char* certName = "demo-ca.pem";
constexpr const char* keyName = "demo-key.pem";
constexpr const char* lockName = "demo-certificate.lock";
constexpr long validDays = 3653; // ten years
// A wildcard stands for one label: *.orvo.example covers api.orvo.example but not
// api.dev.orvo.example, hence the separate entries. A name added here needs a sample in
// requiredHosts too, or a stored certificate without it would still be reused.
constexpr const char* subjectAltNames =
    "DNS:localhost,IP:127.0.0.1,DNS:*.orvo.example,DNS:*.dev.orvo.example,DNS:*.staging.orvo.example";
// One name per entry above that a certificate must verify for to be reused.
constexpr std::array requiredHosts = {"localhost", "api.orvo.example", "api.dev.orvo.example",
                                      "api.staging.orvo.example"};

// One deleter serves every C handle by overload. unique_ptr calls it only for a non-null pointer,
// so fclose never receives null.
struct Deleter {
    void operator()(X509* x) const { X509_free(x); }
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    void operator()(X509_EXTENSION* e) const { X509_EXTENSION_free(e); }
    void operator()(BIGNUM* b) const { BN_free(b); }
    void operator()(FILE* f) const { std::fclose(f); }
};
template <class T> using Owned = std::unique_ptr<T, Deleter>;

// An exclusive lock on a file, so that processes sharing the state folder make one certificate.
class FileLock {
public:
    // Waits until the other holder lets go. O_CLOEXEC keeps a program started by exec from
    // inheriting the descriptor, which would hold the lock after this object is gone.
    explicit FileLock(const fs::path& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock() {
        if (fd_ >= 0) {
            ::close(fd_); // releases the lock
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

bool usable(const fs::path& certFile, const fs::path& keyFile) {
    Owned<FILE> certIn(std::fopen(certFile.c_str(), "rb"));
    Owned<FILE> keyIn(std::fopen(keyFile.c_str(), "rb"));
    if (!certIn || !keyIn) {
        return false;
    }
    Owned<X509> cert(PEM_read_X509(certIn.get(), nullptr, nullptr, nullptr));
    Owned<EVP_PKEY> key(PEM_read_PrivateKey(keyIn.get(), nullptr, nullptr, nullptr));
    // Also catches a mixed pair, such as a new key beside an old certificate after the second
    // write in create failed.
    if (!cert || !key || X509_check_private_key(cert.get(), key.get()) != 1) {
        return false;
    }
    // Still valid for a day at least.
    time_t tomorrow = time(nullptr) + 86400;
    // The comparison gives -1 for a time not later than tomorrow and 0 for one it cannot read, so
    // both are refused. A certificate with 20 hours left gives -1 and is replaced.
    if (X509_cmp_time(X509_get0_notAfter(cert.get()), &tomorrow) <= 0) {
        return false;
    }
    for (const char* host : requiredHosts) {
        if (X509_check_host(cert.get(), host, 0, 0, nullptr) != 1) {
            return false;
        }
    }
    return X509_check_ip_asc(cert.get(), "127.0.0.1", 0) == 1;
}

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself; the key
    // identifier extensions are worked out from these two.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

Owned<X509> makeCertificate(EVP_PKEY* key) {
    Owned<X509> cert(X509_new());
    Owned<BIGNUM> serial(BN_new());
    // 127 random bits fit in 16 bytes with the top bit clear, so the serial stays positive, and a
    // replacement under the same issuer name gets a different one. Starting validity an hour ago
    // tolerates a client whose clock runs slightly behind.
    if (!cert || !serial || X509_set_version(cert.get(), X509_VERSION_3) != 1 ||
        BN_rand(serial.get(), 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) ||
        !X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) ||
        !X509_time_adj_ex(X509_getm_notAfter(cert.get()), validDays, 0, nullptr) ||
        X509_set_pubkey(cert.get(), key) != 1) {
        return nullptr;
    }
    X509_NAME* name = X509_get_subject_name(cert.get());
    auto text = [](const char* s) { return reinterpret_cast<const unsigned char*>(s); };
    if (X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, text("Orvo"), -1, -1, 0) != 1 ||
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text("Orvo demo service"), -1, -1, 0) != 1 ||
        X509_set_issuer_name(cert.get(), name) != 1) {
        return nullptr;
    }
    // Order matters: the authority key identifier is copied from the issuer's subject key
    // identifier, which here must already be on this same certificate. That one in turn hashes the
    // public key set above.
    const std::pair<int, const char*> extensions[] = {
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign,cRLSign"},
        {NID_ext_key_usage, "serverAuth"},
        {NID_subject_key_identifier, "hash"},
        {NID_authority_key_identifier, "keyid:always"},
        {NID_subject_alt_name, subjectAltNames},
    };
    for (auto [nid, value] : extensions) {
        if (!addExtension(cert.get(), nid, value)) {
            return nullptr;
        }
    }
    // Signing comes last because the signature covers every field and extension set before it. The
    // call returns the signature's length, so 0 means failure.
    if (X509_sign(cert.get(), key, EVP_sha256()) == 0) {
        return nullptr;
    }
    return cert;
}

// Writes a PEM file through a temporary file and a rename, so readers see a whole file or none.
template <class Write> bool writeAtomically(const fs::path& target, mode_t mode, Write write) {
    fs::path temporary = target;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    // The mode given to open is narrowed by the umask and ignored if a temporary file is left from
    // an earlier run; fchmod sets it exactly in both cases.
    if (fd < 0 || ::fchmod(fd, mode) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    // From here the stream owns the descriptor and closes it; only when fdopen fails must it be
    // closed by hand.
    Owned<FILE> out(::fdopen(fd, "wb"));
    if (!out) {
        ::close(fd);
        return false;
    }
    // fflush hands the buffered text to the kernel and fsync puts it on disk. Both must precede
    // the rename, or a crash could leave the final name on an incomplete file.
    bool written = write(out.get()) == 1 && std::fflush(out.get()) == 0 && ::fsync(fd) == 0;
    out.reset();
    return written && std::rename(temporary.c_str(), target.c_str()) == 0;
}

std::optional<std::string> create(const fs::path& certFile, const fs::path& keyFile) {
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    if (!key) {
        return "cannot make a key for the demo certificate";
    }
    Owned<X509> cert = makeCertificate(key.get());
    if (!cert) {
        return "cannot make the demo certificate";
    }
    // The key is stored unencrypted, so mode 0600 is what limits it to its owner. The certificate
    // is written only once the key is in place.
    bool keyWritten = writeAtomically(keyFile, 0600, [&](FILE* out) {
        return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    bool certWritten = keyWritten && writeAtomically(certFile, 0644, [&](FILE* out) {
                           return PEM_write_X509(out, cert.get());
                       });
    if (!certWritten) {
        return "cannot write the demo certificate to " + certFile.parent_path().string();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DemoCertificate::loadOrCreate(const fs::path& stateDir, DemoCertificate& out) {
    if (stateDir.empty()) {
        return "no state folder for the demo certificate";
    }
    std::error_code error;
    fs::create_directories(stateDir, error);
    if (error) {
        return "cannot make " + stateDir.string() + ": " + error.message();
    }
    // Held until the function returns, on the error paths too.
    FileLock lock(stateDir / lockName);
    if (!lock.held()) {
        return "cannot lock " + (stateDir / lockName).string();
    }
    DemoCertificate certificate{stateDir / certName, stateDir / keyName};
    if (!usable(certificate.certFile, certificate.keyFile)) {
        if (auto failure = create(certificate.certFile, certificate.keyFile)) {
            return failure;
        }
    }
    // Assigned only on success, so a failed call leaves the caller's value as it was.
    out = certificate;
    return std::nullopt;
}

} // namespace demo_service
