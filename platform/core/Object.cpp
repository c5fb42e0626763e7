/*
 * Hands each object a slot in a table of generations, by which a `Lifetime` tells whether it still
 * exists. Ending a lifetime raises its slot's generation, so all copies stop matching at once, and
 * frees the slot for reuse.
 */
#include "platform/core/Object.h"

#include <vector>

#include "platform/core/TypeName.h"

namespace Platform {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

/// Never destroyed: objects in static storage may outlive any other static.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

constexpr uint32_t kNobody = 0;

}  // namespace

const uint32_t* Lifetime::s_generations = &kNobody;

Lifetime Lifetime::Begin() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing may have moved the table, so the pointer that `isAlive` reads through must
        // follow.
        s_generations = slots.generations.data();
    }
    Lifetime lifetime;
    lifetime._slot = slots.free.back();
    lifetime._generation = slots.generations[lifetime._slot];
    slots.free.pop_back();
    return lifetime;
}

void Lifetime::End() const {
    // After an early `Expire` the destructor ends the lifetime again; this check keeps the slot
    // from being freed twice.
    if (isAlive()) {
        ++TheSlots().generations[_slot];
        TheSlots().free.push_back(_slot);
    }
}

Object::~Object() {
    Expire();
}

std::string Object::Path() const {
    return QualifiedName(typeid(*this));
}

}  // namespace Platform
