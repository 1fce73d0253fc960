#pragma once

#include "Canvas.hpp"
#include "TextEngine.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace platform::detail {

// Text layout and painting: the font engine and the 2-D drawing library behind them live in a
// module of their own (built beside the program), loaded by the first use, so that a process that
// never lays text out does not load them, and one that does loads them off its main thread while
// it starts (prepareTextLayout). The module stays loaded for the rest of the process.
class Graphics {
public:
    // The loaded module's graphics; when the module does not load, graphics that measure every
    // text as empty and paint nothing, with the reason in loadError().
    static const Graphics& shared();
    // Empty when the module loaded.
    static const std::string& loadError();

    virtual ~Graphics() = default;
    virtual const TextEngine& text() const = 0;
    // A transparent picture of `width` x `height` pixels (one pixel a point); null when none can be made.
    virtual std::unique_ptr<Canvas> makeCanvas(int width, int height) const = 0;
    // How many pictures have their premultiplied copy kept for the next canvas: those the last
    // canvas painted and that are still alive.
    virtual std::size_t keptPictureCopies() const = 0;
};

// The module's entry: makes its graphics, which live as long as the process.
using MakeGraphics = Graphics*();
inline constexpr const char* makeGraphicsName = "orvoMakeGraphics";

} // namespace platform::detail
