#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Wendle::ExtensionsArray {

int DrawCryptographic(int bound) {
    const auto choices = static_cast<uint64_t>(bound);
    while (true) {
        // As many bytes as the bound needs. Draws above the last whole multiple of it would favour the low results.
        uint64_t largest = 0;
        uint64_t drawn = 0;
        while (largest < choices) {
            largest = largest << 8 | 0xFF;
            drawn = drawn << 8 | Platform::Random::CryptographicByte();
        }
        if (drawn < choices * (largest / choices)) {
            return static_cast<int>(drawn % choices);
        }
    }
}

}  // namespace Wendle::ExtensionsArray
