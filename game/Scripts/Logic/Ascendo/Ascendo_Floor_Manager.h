#pragma once

#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Platform {
class Material;
class Template;
}  // namespace Platform

namespace Game {

class Ascendo_Checkpoint;

/// The tower. Play uses only its checkpoints; the rest records what it was built from.
class Ascendo_Floor_Manager : public Wendle::SingletonComponent<Ascendo_Floor_Manager> {
public:
    /// A floor that is turned about the tower's axis.
    struct Turn {
        static void Describe(Platform::Fields<Turn>& fields);

        int index = 0;
        float angle = 0.f;
    };

    static void Describe(Platform::Fields<Ascendo_Floor_Manager>& fields);

    /// In climbing order.
    const std::vector<Platform::Ref<Ascendo_Checkpoint>>& checkpoints() const { return _checkpoints; }

protected:
    bool _keepAcrossScenes() const override { return false; }

private:
    void OnStart() override;

    std::vector<Platform::Ref<Ascendo_Checkpoint>> _checkpoints;
    std::vector<Platform::Ref<Platform::Template>> _floorTemplates;
    std::vector<Turn> _turn;
    std::vector<Platform::Ref<Platform::Material>> _materials;
};

}  // namespace Game
