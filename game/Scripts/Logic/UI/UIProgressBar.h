#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Game {

/// A bar with its percentage written on it.
class UIProgressBar : public Platform::Component {
public:
    static void Describe(Platform::Fields<UIProgressBar>& fields);

    /// `progress` is from 0 to 1. The text has at most `decimalPlace` decimals.
    void UpdateProgress(float progress, int decimalPlace);

private:
    Platform::Ref<Platform::Image> _image;
    Platform::Ref<Platform::Label> _text;
};

}  // namespace Game
