/*
 * Gives `ColorBlock_Master` one place from which to reach the announcement and the colour banner
 * once the screen is open; it holds references and runs nothing itself.
 */
#pragma once

#include "platform/scene/Component.h"

namespace Game {

class Announcement;
class ColorBlock_ColorNotify;

/// On the mode's screen.
class ColorBlock_GUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<ColorBlock_GUI>& fields);

    Platform::Ref<Announcement> announcement() const { return _announcement; }
    Platform::Ref<ColorBlock_ColorNotify> colorNotify() const { return _colorNotify; }

private:
    Platform::Ref<Announcement> _announcement;
    Platform::Ref<ColorBlock_ColorNotify> _colorNotify;
};

}  // namespace Game
