/*
 * Turns a bitmap into the texts of the QR codes found in it. The pixels are reduced to one grey
 * byte each, handed to a zbar scanner through the run-time function table, and the symbols found
 * are copied out as strings. An unavailable library, an empty bitmap or a buffer of the wrong size
 * gives an empty list, just as a picture without codes does.
 */
#include "platform/device/QRCodeReader.hpp"

#include "ZbarLibrary.hpp"

#include <memory>

namespace platform {

std::vector<std::string> readQRCodes(const Bitmap& bitmap) {
    std::vector<std::string> texts;
    const detail::ZbarLibrary* zbar = detail::ZbarLibrary::shared();
    if (zbar == nullptr || bitmap.isEmpty() ||
        bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) {
        return texts;
    }
    // zbar reads grey pixels (Y800); transparent pixels count as white paper.
    std::vector<unsigned char> grey(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const std::uint8_t* p = &bitmap.rgba[i * 4];
        unsigned luma = (p[0] * 299u + p[1] * 587u + p[2] * 114u) / 1000u;
        // Blends the grey over white by alpha: opaque red has luma 76 and stays 76, while alpha 0
        // gives 255 whatever the colour.
        grey[i] = static_cast<unsigned char>((luma * p[3] + 255u * (255u - p[3])) / 255u);
    }
    std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t*)> scanner(
        zbar->imageScannerCreate(), zbar->imageScannerDestroy);
    // Switches every symbology off first; after the next line this would turn QR off again.
    zbar->imageScannerSetConfig(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar->imageScannerSetConfig(scanner.get(), zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t*)> image(zbar->imageCreate(),
                                                                             zbar->imageDestroy);
    zbar->imageSetFormat(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar->imageSetSize(image.get(), static_cast<unsigned>(bitmap.width),
                       static_cast<unsigned>(bitmap.height));
    // With no cleanup handler zbar does not free the pixels: grey owns them and, declared earlier,
    // outlives the image.
    zbar->imageSetData(image.get(), grey.data(), grey.size(), nullptr);
    if (zbar->scanImage(scanner.get(), image.get()) > 0) {
        for (auto* symbol = zbar->imageFirstSymbol(image.get()); symbol; symbol = zbar->symbolNext(symbol)) {
            unsigned length = zbar->symbolGetDataLength(symbol);
            texts.emplace_back(zbar->symbolGetData(symbol), length);
        }
    }
    return texts;
}

} // namespace platform
