#pragma once

#include "nollex/SingletonTemplate.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiRect.h"

namespace Nollex {

struct PopupAdvancedConfig {
    static void Describe(Platform::Fields<PopupAdvancedConfig>& fields) {
        fields.Add("animScaleWhenShow", &PopupAdvancedConfig::animScaleWhenShow);
        fields.Add("animScaleWhenClose", &PopupAdvancedConfig::animScaleWhenClose);
        fields.Add("timeAnimScaleShow", &PopupAdvancedConfig::timeAnimScaleShow);
        fields.Add("timeAnimScaleClose", &PopupAdvancedConfig::timeAnimScaleClose);
    }

    bool animScaleWhenShow = true;
    bool animScaleWhenClose = true;
    float timeAnimScaleShow = 0.3f;   ///< Scaled seconds.
    float timeAnimScaleClose = 0.2f;  ///< Scaled seconds.
};

/// The base of a popup `T` that stretches over its parent, and scales its body in and out.
///
///     Shop::INSTANCE()->Show({{"coins", 120}});
template <class T>
class BasePopup : public SingletonTemplate<T> {
public:
    using Datas = std::map<std::string, std::any>;

    static void Describe(Platform::Fields<BasePopup>& fields) {
        fields.Add("advancedConfig", &BasePopup::advancedConfig);
        fields.Add("body", &BasePopup::body);
        fields.Method("Close", &BasePopup::Close);
    }

    /// While it is closing, this calls the destruction off.
    virtual void Show(Datas datas = {}) {
        dataDic = std::move(datas);
        if (body) {
            body->SetActive(true);
        }
        closing = false;
        this->sceneObject()->SetActive(true);
        tweenerClose.Kill();

        PopupShowBegin();
        if (closing) {
            return;
        }
        if (const auto rect = this->template GetComponent<Platform::UiRect>()) {
            rect->SetOffsets({}, {});
        }
        if (body && advancedConfig.animScaleWhenShow) {
            ScaleBody(0.f, 1.f, advancedConfig.timeAnimScaleShow).OnComplete({this, &BasePopup::PopupShowComplete});
        } else {
            PopupShowComplete();
        }
    }

    virtual void Close() {
        if (body && advancedConfig.animScaleWhenClose) {
            // Only the last close removes it, so that a show after two closes keeps the popup.
            tweenerClose.Kill();
            tweenerClose =
                ScaleBody(1.f, 0.f, advancedConfig.timeAnimScaleClose).OnComplete({this, &BasePopup::Remove});
        } else {
            Remove();
        }
        closing = true;
    }

    PopupAdvancedConfig advancedConfig;
    Platform::Ref<Platform::SceneObject> body;  ///< Optional.

protected:
    /// Before anything moves. It may call `Close`.
    virtual void PopupShowBegin() = 0;
    virtual void PopupShowComplete() = 0;

    /// A value of the last `Show`. Throws when it is of another type.
    template <class TValue>
    TValue GetData(const std::string& key, TValue def) const {
        return dataDic.contains(key) ? std::any_cast<TValue>(dataDic.at(key)) : def;
    }

private:
    Platform::Tween ScaleBody(float from, float to, float seconds) {
        return Platform::Tweens::Scale(body->transform(), Platform::Vector3{to}, seconds).From(Platform::Vector3{from});
    }

    void Remove() { Platform::Destroy(this->sceneObject()); }

    bool closing = false;
    Datas dataDic;
    Platform::Tween tweenerClose;
};

}  // namespace Nollex
