#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Lets keys work the control on its object, for as long as a finger could reach the middle of it.
///
///     KeyBinding: {_press: [Space], _hint: KeyHint}
///     KeyBinding: {_left: [A, Left], _right: [D, Right], _down: [S, Down], _up: [W, Up]}
class KeyBinding final : public Component {
public:
    static void Describe(Fields<KeyBinding>& fields);

    /// For `Ui`, once a frame.
    void ReadKeys();

private:
    using Keys = std::vector<std::string>;

    void OnEnable() override;
    void OnDisable() override;

    bool IsReachable() const;
    void Press();
    void Release(bool clicks);
    void Steer(const Vector2& direction);

    Keys _press;
    Keys _left;
    Keys _right;
    Keys _down;
    Keys _up;
    Ref<SceneObject> _hint;  ///< Optional. Names the keys; shown only where there is no touch screen.
    bool _isPressed = false;
    std::vector<Ref<Component>> _pressHearers;
    Vector2 _direction;
};

}  // namespace Platform
