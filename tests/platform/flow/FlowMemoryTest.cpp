#include "platform/flow/FlowMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Platform {
namespace {

struct Block {
    std::size_t size;
    unsigned char mark;
    unsigned char* memory;
};

Block Take(std::size_t size, unsigned char mark) {
    auto* memory = static_cast<unsigned char*>(FlowMemory::Allocate(size));
    std::memset(memory, mark, size);
    return {size, mark, memory};
}

bool IsWhole(const Block& block) {
    for (std::size_t index = 0; index < block.size; ++index) {
        if (block.memory[block.size - 1 - index] != block.mark) {
            return false;
        }
    }
    return true;
}

// Sizes on both sides of each class edge and of the largest class, so that a block handed to a request of the wrong
// class overruns its neighbour or is misaligned.
TEST(FlowMemory, BlocksOfEverySizeHoldTheirBytesAndTheAlignmentOfNew) {
    std::vector<std::size_t> sizes;
    for (std::size_t edge = 32; edge <= 2048 + 32; edge += 32) {
        sizes.insert(sizes.end(), {edge - 1, edge, edge + 1});
    }
    std::vector<Block> live;
    for (std::size_t round = 0; round < 3; ++round) {
        for (const std::size_t size : sizes) {
            live.push_back(Take(size, static_cast<unsigned char>(live.size() % 251 + 1)));
        }
        // Hands back every other block, so that the next round is served partly from the free lists.
        std::vector<Block> kept;
        for (std::size_t index = 0; index < live.size(); ++index) {
            if (index % 2 == round % 2) {
                kept.push_back(live[index]);
            } else {
                ASSERT_TRUE(IsWhole(live[index])) << live[index].size << " bytes";
                FlowMemory::Free(live[index].memory, live[index].size);
            }
        }
        live = std::move(kept);
    }
    for (const Block& block : live) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.memory) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
        EXPECT_TRUE(IsWhole(block)) << block.size << " bytes";
        FlowMemory::Free(block.memory, block.size);
    }
}

}  // namespace
}  // namespace Platform
