#include "Graphics.hpp"

#include "TextLayoutReadiness.hpp"

#include "platform/foundation/AddressSanitizer.hpp"
#include "platform/foundation/ThreadSanitizer.hpp"

#include <dlfcn.h>

// fontconfig keeps its caches for the life of the process and drops some of them unreachable; the
// leak checker is told to look past them (the font engine lives as long as the process anyway).
// Here rather than in the graphics module: the checker reads it from the program at its start.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace platform::detail {
namespace {

// What a process has when the module does not load: no text takes room and nothing is painted.
class MissingTextEngine final : public TextEngine {
public:
    CGSize measure(const NSAttributedString&, const TextStyle&, CGFloat) const override { return {}; }
    std::optional<std::size_t> indexAt(const NSAttributedString&, const TextStyle&, CGFloat,
                                       CGPoint) const override {
        return std::nullopt;
    }
    CGRect characterRect(const NSAttributedString&, const TextStyle&, CGFloat, std::size_t) const override {
        return {};
    }
    double lineHeight(const UIFont&) const override { return 0; }
    std::string resolvedFamily() const override { return {}; }
};

class MissingGraphics final : public Graphics {
public:
    const TextEngine& text() const override { return text_; }
    std::unique_ptr<Canvas> makeCanvas(int, int) const override { return nullptr; }
    std::size_t keptPictureCopies() const override { return 0; }

private:
    MissingTextEngine text_;
};

// How the module is opened. Its libraries' symbols are looked up among themselves first (they
// interpose nothing of the program's), which spares each look-up a pass over the program's own
// libraries; not under the address or thread sanitizer, whose allocator and interceptors the
// libraries must bind to.
constexpr int openFlags = ORVO_ADDRESS_SANITIZER || ORVO_THREAD_SANITIZER
                              ? RTLD_LAZY | RTLD_LOCAL
                              : RTLD_LAZY | RTLD_LOCAL | RTLD_DEEPBIND;

struct LoadedGraphics {
    const Graphics* graphics = nullptr;
    std::string error;
};

LoadedGraphics load() {
    LoadedGraphics loaded;
    void* module = ::dlopen(ORVO_GRAPHICS_MODULE, openFlags);
    if (!module) {
        const char* reason = ::dlerror();
        loaded.error =
            "the graphics module does not load: " + std::string(reason ? reason : ORVO_GRAPHICS_MODULE);
    } else if (auto* make = reinterpret_cast<MakeGraphics*>(::dlsym(module, makeGraphicsName))) {
        loaded.graphics = make();
    } else {
        loaded.error = std::string("the graphics module has no ") + makeGraphicsName;
    }
    if (!loaded.graphics) {
        static const MissingGraphics missing;
        loaded.graphics = &missing;
    }
    return loaded;
}

const LoadedGraphics& loadedGraphics() {
    static const LoadedGraphics loaded = load();
    return loaded;
}

} // namespace

const Graphics& Graphics::shared() {
    // The thread that started the text layout's set-up waits here while it is going on: that wait
    // is counted (textLayoutWaitSeconds).
    if (const std::optional<double> began = beginTextLayoutWait()) {
        const Graphics& graphics = *loadedGraphics().graphics;
        endTextLayoutWait(*began);
        return graphics;
    }
    return *loadedGraphics().graphics;
}

const std::string& Graphics::loadError() {
    return loadedGraphics().error;
}

const TextEngine& TextEngine::shared() {
    return Graphics::shared().text();
}

} // namespace platform::detail
