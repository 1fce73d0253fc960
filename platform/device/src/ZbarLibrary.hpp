#pragma once

#include <zbar.h>

namespace platform::detail {

// The QR decoder's library, loaded the first time a picture is scanned rather than when the
// process starts: it brings about ten libraries of its own (camera, bus and system ones) that
// every launch would otherwise map and relocate for a feature few sessions use.
struct ZbarLibrary {
    decltype(&zbar::zbar_image_scanner_create) imageScannerCreate;
    decltype(&zbar::zbar_image_scanner_destroy) imageScannerDestroy;
    decltype(&zbar::zbar_image_scanner_set_config) imageScannerSetConfig;
    decltype(&zbar::zbar_image_create) imageCreate;
    decltype(&zbar::zbar_image_destroy) imageDestroy;
    decltype(&zbar::zbar_image_set_format) imageSetFormat;
    decltype(&zbar::zbar_image_set_size) imageSetSize;
    decltype(&zbar::zbar_image_set_data) imageSetData;
    decltype(&zbar::zbar_scan_image) scanImage;
    decltype(&zbar::zbar_image_first_symbol) imageFirstSymbol;
    decltype(&zbar::zbar_symbol_next) symbolNext;
    decltype(&zbar::zbar_symbol_get_data_length) symbolGetDataLength;
    decltype(&zbar::zbar_symbol_get_data) symbolGetData;

    // The library, loaded once; null (after one line on standard error) when it cannot be loaded.
    static const ZbarLibrary* shared();
};

} // namespace platform::detail
