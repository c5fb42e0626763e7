#pragma once

#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Wendle {

/// Opens a web address in the system's browser.
class UIButtonOpenURL : public UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonOpenURL>& fields);

    void Button_OnClick() override;

private:
    std::string _strURL;
};

}  // namespace Wendle
