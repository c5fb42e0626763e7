#pragma once

#include <map>
#include <string>

#include "platform/math/Vector.h"
#include "platform/render/Bitmap.h"

namespace Platform {
class Engine;
class OffscreenDisplay;

template <class T>
class Fields;
}  // namespace Platform

namespace Pictures {

/// One picture to draw, as a list describes it. The UI is never in it.
struct PictureOrder {
    static void Describe(Platform::Fields<PictureOrder>& fields);

    /// Sets the stage in a fresh engine, lets it run, and takes the picture.
    Platform::Bitmap Draw(Platform::Engine& engine, Platform::OffscreenDisplay& display) const;

    std::string file;  ///< Under assets/, unless it is a full path.
    Platform::Vector2Int size{480, 270};
    std::string scene;                        ///< A scene of the game to start; without one the world is empty.
    std::string objects;                      ///< More to put there: the text of a template's list of children.
    std::string pose;                         ///< The animator state that the characters among `objects` play.
    std::map<std::string, float> parameters;  ///< For their animators too: `{Jumping: 1}`, `{VelocityZ: 1}`.
    float seconds = 0.5f;                     ///< How long everything runs first.
    Platform::Vector3 from;
    Platform::Vector3 to;
    float fieldOfView = 45.f;
    bool sky = true;  ///< Without it the background is transparent.
};

}  // namespace Pictures
