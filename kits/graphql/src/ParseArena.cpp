#include "ParseArena.hpp"

#include <algorithm>

namespace kits::graphql {

ParseArena::ParseArena(std::string_view text)
    : blockSize_(std::clamp<std::size_t>(text.size(), 4096, kMaxBlock)) {}

void* ParseArena::do_allocate(std::size_t size, std::size_t alignment) {
    if (void* place = blocks_.tryTake(size, alignment)) {
        return place;
    }
    // for_overwrite blocks: the parser writes every byte it uses, nothing needs clearing first.
    blocks_.addBlock(std::max(blockSize_, size + alignment));
    blockSize_ = kMaxBlock;
    return blocks_.tryTake(size, alignment);
}

} // namespace kits::graphql
