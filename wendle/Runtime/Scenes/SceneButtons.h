/*
 * Two click handlers that change the scene: one goes to a set build index, the other needs no
 * setting.
 */
#pragma once

#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Wendle {

class UIButtonLoadScene : public UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonLoadScene>& fields);

    void Button_OnClick() override;

private:
    int _sceneIndex = 0;  ///< A build index.
};

class UIButtonReloadScene : public UIButtonBase {
public:
    void Button_OnClick() override;
};

}  // namespace Wendle
