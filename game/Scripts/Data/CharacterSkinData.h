#pragma once

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// What is saved of one skin.
class CharacterSkinData final {
public:
    static void Describe(Platform::Fields<CharacterSkinData>& fields);

    bool isUnlocked() const { return _isUnlocked; }
    void Unlock() { _isUnlocked = true; }

private:
    bool _isUnlocked = false;
};

}  // namespace Game
