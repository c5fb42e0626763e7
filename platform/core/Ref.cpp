/*
 * Throws for an absent reference, telling a destroyed target from one that was never set.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace Platform {

void ThrowAbsentRef(bool wasDestroyed) {
    throw std::logic_error(wasDestroyed ? "a reference was used after its target was destroyed"
                                        : "an empty reference was used");
}

}  // namespace Platform
