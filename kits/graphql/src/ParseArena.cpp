#include "ParseArena.hpp"

#include <algorithm>
#include <cstdint>

namespace kits::graphql {
namespace {

// The padding that brings `at` to a multiple of `alignment` (a power of two).
std::size_t paddingFor(const std::byte* at, std::size_t alignment) {
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    return static_cast<std::size_t>(-address & (alignment - 1));
}

} // namespace

ParseArena::ParseArena(std::string_view text)
    : blockSize_(std::clamp<std::size_t>(text.size(), 4096, kMaxBlock)) {}

void* ParseArena::do_allocate(std::size_t size, std::size_t alignment) {
    std::size_t padding = paddingFor(next_, alignment);
    if (next_ == nullptr || padding + size > left_) {
        addBlock(size + alignment);
        padding = paddingFor(next_, alignment);
        blockSize_ = kMaxBlock;
    }
    std::byte* place = next_ + padding;
    next_ = place + size;
    left_ -= padding + size;
    return place;
}

void ParseArena::addBlock(std::size_t atLeast) {
    const std::size_t size = std::max(blockSize_, atLeast);
    // for_overwrite: the parser writes every byte it uses, nothing needs clearing first.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    next_ = blocks_.back().get();
    left_ = size;
}

} // namespace kits::graphql
