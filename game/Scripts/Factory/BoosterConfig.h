#pragma once

#include "platform/assets/AssetRef.h"

namespace Game {

enum class BoosterType { JetPack, Shoes };

/// A help that lasts a while, earned by watching an ad.
class BoosterConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<BoosterConfig>& fields);

    BoosterType type() const { return _type; }
    const Platform::AssetRef& model() const { return _model; }
    float duration() const { return _duration; }

private:
    BoosterType _type = BoosterType::JetPack;
    Platform::AssetRef _model;
    float _duration = 0.f;  ///< Seconds.
};

}  // namespace Game
