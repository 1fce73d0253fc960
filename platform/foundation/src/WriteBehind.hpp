#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FileDescriptor.hpp"

namespace platform {

// Takes a file that is replaced as a whole (a new file renamed over it) to the disk behind its
// saves: each save starts a flush of the file and its folder on the stores' flush thread
// (FlushWorker), one at a time per file (a flush that ends behind a later save goes again), so that
// the waits for the disk fall while the program does other work and a later sync() finds them done.
// The flush keeps what it needs to itself: the file's owner may go before it ends.
//
// A save may hand over the file it replaced, opened before its rename: the old file's last
// reference then goes on the flush thread. Freeing its blocks is the slow part of a rename over a
// file (the disk may be told synchronously that they are unused), and the saving thread is spared
// it.
class WriteBehind {
public:
    explicit WriteBehind(std::filesystem::path path);

    // After each save of the file (its new contents renamed into place); `replaced` is the file
    // that was there before, or none.
    void saved(detail::Descriptor replaced = detail::Descriptor(-1));
    // Waits until the file as it stands and its folder entry are on the disk: for the flush under
    // way, then flushes again when a save came after what it took (nothing to do when nothing was
    // saved since). The reason when that fails; a failed flush behind the saves is done again here.
    std::optional<std::string> sync();

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace platform
