#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace Platform {

template <class T>
class Fields;

/// `Settings/Engine.yaml`: what the engine must know of the game before it loads anything else.
class EngineSettings final : public Asset {
public:
    static void Describe(Fields<EngineSettings>& fields);

    std::string identifier;           ///< Of the package, as a store knows it.
    std::vector<std::string> scenes;  ///< By build index. The game starts with the first.
    std::vector<std::string> layers;  ///< At most 32. A new object is on the first.
    std::vector<std::string> tags;

private:
    void OnLoaded() override;
};

}  // namespace Platform
