#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// Tells whether one particular object still exists. It is safe to keep for ever: a place in the table is reused, but
/// never with the same generation. Copy it on any thread, test it on the main one.
class Lifetime {
public:
    bool isAlive() const { return s_generations[_slot] == _generation; }

    /// False for a lifetime that never belonged to an object.
    bool isSet() const { return _slot != 0; }

    /// True only when there was an object and it is gone.
    bool hasEnded() const { return isSet() && !isAlive(); }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static Lifetime Begin();
    void End() const;

    static const uint32_t* s_generations;  ///< By slot. Slot 0 is nobody's, and stays at generation 0.

    uint32_t _slot = 0;
    uint32_t _generation = 1;
};

/// The base of everything that a `Ref` can point at and that can own a callback, a flow or a tween.
/// Make and destroy objects on the main thread only.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime lifetime() const { return _lifetime; }

    /// Names the object in a log line.
    virtual std::string Path() const;

protected:
    /// Makes every reference read as absent now, for an object whose memory is freed later.
    void Expire() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

}  // namespace Platform
