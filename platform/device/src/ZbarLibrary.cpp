/*
 * Opens libzbar at run time and collects the functions needed for scanning in a table of pointers.
 * The table is handed out complete or not at all, so a caller checks one pointer from shared() and
 * may then call through any member. Both kinds of failure are reported on standard error.
 */
#include "ZbarLibrary.hpp"

#include <dlfcn.h>

#include <iostream>
#include <optional>

namespace platform::detail {
namespace {

// The type of the member passed as out decides the cast, so each name must be paired with the
// member declared from the same zbar function; a mismatch would still compile where two signatures
// agree.
template <class Function> bool resolve(void* handle, const char* name, Function& out) {
    out = reinterpret_cast<Function>(::dlsym(handle, name));
    return out != nullptr;
}

std::optional<ZbarLibrary> load() {
    // The library's own name, looked up where the dynamic linker looks for linked libraries.
    void* handle = ::dlopen("libzbar.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "QR decoding is unavailable: " << ::dlerror() << '\n';
        return std::nullopt;
    }
    ZbarLibrary library{};
    // The chain stops at the first missing name, leaving the later members null, which is why an
    // incomplete table is dropped below.
    const bool complete = resolve(handle, "zbar_image_scanner_create", library.imageScannerCreate) &&
                          resolve(handle, "zbar_image_scanner_destroy", library.imageScannerDestroy) &&
                          resolve(handle, "zbar_image_scanner_set_config", library.imageScannerSetConfig) &&
                          resolve(handle, "zbar_image_create", library.imageCreate) &&
                          resolve(handle, "zbar_image_destroy", library.imageDestroy) &&
                          resolve(handle, "zbar_image_set_format", library.imageSetFormat) &&
                          resolve(handle, "zbar_image_set_size", library.imageSetSize) &&
                          resolve(handle, "zbar_image_set_data", library.imageSetData) &&
                          resolve(handle, "zbar_scan_image", library.scanImage) &&
                          resolve(handle, "zbar_image_first_symbol", library.imageFirstSymbol) &&
                          resolve(handle, "zbar_symbol_next", library.symbolNext) &&
                          resolve(handle, "zbar_symbol_get_data_length", library.symbolGetDataLength) &&
                          resolve(handle, "zbar_symbol_get_data", library.symbolGetData);
    if (!complete) {
        std::cerr << "QR decoding is unavailable: libzbar.so.0 lacks a function it needs\n";
        ::dlclose(handle);
        return std::nullopt;
    }
    return library; // the handle stays open for the life of the process
}

} // namespace

const ZbarLibrary* ZbarLibrary::shared() {
    // Initialised once, even when several threads arrive together. A failed load is remembered as
    // well, so it is neither retried nor reported again.
    static const std::optional<ZbarLibrary> library = load();
    return library ? &*library : nullptr;
}

} // namespace platform::detail
