#pragma once

#include "kits/graphql/detail/BumpBlocks.hpp"

#include <boost/json/memory_resource.hpp>

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kits::graphql {

// The memory an answer's parsed tree lives in while it is read, handed out in blocks of at most
// kMaxBlock bytes and given back all at once. An arena that grows its blocks from the text's size
// takes a large answer's blocks as fresh pages from the system on every read (measured at 20 MB:
// 277 page faults per MB); blocks of this size come from the general heap, which keeps them for
// the next answer.
class ParseArena final : public boost::json::memory_resource {
public:
    static constexpr std::size_t kMaxBlock = std::size_t{4} << 20;

    // The first block is sized from the text, the later ones at kMaxBlock.
    explicit ParseArena(std::string_view text);
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena() override = default;

private:
    void* do_allocate(std::size_t size, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
        return this == &other;
    }

    detail::BumpBlocks blocks_;
    std::size_t blockSize_;
};

} // namespace kits::graphql

// Values in the arena are never freed one by one: the parser may skip their destructors.
template <> struct boost::json::is_deallocate_trivial<kits::graphql::ParseArena> : std::true_type {};
