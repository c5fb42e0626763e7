#pragma once

#include "platform/debug/DebugDisplay.h"
#include "platform/debug/DebugPage.h"

namespace Platform {

class Image;
class Label;

/// The frame rate, a graph of the latest frames' lengths, and what the last picture took.
class PerformanceOverlay final : public DebugDisplay<PerformanceOverlay> {
public:
    static void Describe(Fields<PerformanceOverlay>& fields);

    // Over the frames in the graph.
    float framesPerSecond() const;
    float slowestMilliseconds() const;

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Label> _summary;
    Ref<SceneObject> _graph;        ///< Has a bar for each frame, the latest last.
    float _fullBarSeconds = 0.05f;  ///< A frame this long fills its bar.

    std::vector<Ref<Image>> _bars;
    std::vector<float> _frameSeconds;  ///< The latest last.
};

class PerformanceOverlayPage final : public DebugPage {
public:
    explicit PerformanceOverlayPage(Ref<PerformanceOverlay> overlay) : _overlay(overlay) {}

    std::string Title() const override { return "Performance Overlay"; }
    void Initialize() override;

private:
    Ref<PerformanceOverlay> _overlay;
};

}  // namespace Platform
