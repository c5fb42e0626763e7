#pragma once

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// What is saved of one lava level.
class TheFloorIsLava_LevelData final {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_LevelData>& fields);

    bool isCompleted() const { return _isCompleted; }
    void Complete() { _isCompleted = true; }

private:
    bool _isCompleted = false;
};

}  // namespace Game
