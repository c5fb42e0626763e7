/*
 * Simulates an ad network with templates from the assets. Loads and events are answered through
 * the service thread, not from inside the call that causes them. A full-screen ad opens a
 * `SampleAdScreen` when shown, while a banner returns to the main thread to build its strip in the
 * scene. The behaviour chosen for the run decides whether ads fill and whether a full-screen ad
 * fails to show.
 */
#include "platform/services/offline/SampleAdNetwork.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/core/Callback.h"
#include "platform/core/MainThread.h"
#include "platform/services/ServiceThread.h"
#include "platform/services/offline/SampleAdScreen.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

using Behaviour = OfflineBehaviour::Ads;

constexpr int64_t kMicrosPerImpression = 1000;

// An event without a handler is dropped here. The others are queued without delay, so those
// reported one after another arrive in that order.
void Report(const AdHandler<>& event) {
    if (event) {
        ServiceThread::Post(0.f, event);
    }
}

void ReportImpression(const AdListener& listener) {
    Report(listener.impression);
    if (listener.paid) {
        Report([paid = listener.paid] { paid({kMicrosPerImpression, "USD"}); });
    }
}

/// As fractions of the screen.
Vector2 AnchorOf(BannerPlace place) {
    // Indexed by the value of `BannerPlace`, so the rows must keep its order, and a place added
    // there needs a row here.
    constexpr float kByPlace[][2] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    const auto [x, y] = kByPlace[static_cast<int>(place)];
    return {x, y};
}

class SampleFullScreenAd : public IFullScreenAd {
public:
    SampleFullScreenAd(AdFormat format, bool failsToShow) : _format(format), _failsToShow(failsToShow) {}

    bool canShow() const override { return !_isSpent; }
    void Listen(AdListener listener) override { _listener = std::move(listener); }

    void Show() override {
        // The ad is spent even when it fails, so `canShow` turns false after the first call, and a
        // second one reports a failure without opening a screen.
        if (std::exchange(_isSpent, true) || _failsToShow) {
            Report(_listener.failedToShow);
            return;
        }
        SampleAdScreen::Open(_format, [closed = _listener.closed] { Report(closed); });
        ReportImpression(_listener);
    }

private:
    const AdFormat _format;
    const bool _failsToShow;
    bool _isSpent = false;
    AdListener _listener;
};

}  // namespace

class SampleBanner : public IBanner, public Object {
public:
    explicit SampleBanner(bool fills) : _fills(fills) {}

    ~SampleBanner() override {
        if (_strip) {
            // The strip outlives scene changes, so it has to be removed along with its banner.
            Destroy(_strip->sceneObject());
        }
    }

    void Listen(AdListener listener) override { _listener = std::move(listener); }

    /// The sample has nothing to fold out, so the extras change nothing.
    void Load(const Extras&) override {
        if (_fills) {
            // The delay runs on the service thread, but the strip is a scene object, so `Arrive`
            // is passed on to the main thread.
            ServiceThread::Post(OfflineBehaviour::kLatency,
                                [arrive = Callback<>{this, &SampleBanner::Arrive}] { MainThread::Post(arrive); });
        }
    }

    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

    void SetPlace(BannerPlace place) override {
        _place = place;
        Refresh();
    }

    Vector2 sizeInPixels() const override { return _strip ? _strip->size() * UiRect::pixelsPerUnit() : Vector2{}; }

    /// Before it loads.
    void Shape(BannerSize size, BannerPlace place) {
        _size = size;
        _place = place;
    }

private:
    void Arrive() {
        const char* path = _size == BannerSize::Standard ? "Services/SampleBannerSmall" : "Services/SampleBanner";
        _strip = Instantiate<UiRect>(Assets::Load<Template>(path));
        _strip->sceneObject()->KeepAcrossScenes();
        _strip->transform()->SetSiblingIndex(0);  // Under a full-screen ad that is up already.
        Report(_listener.loaded);
        Refresh();
    }

    void SetShown(bool isShown) {
        _isShown = isShown;
        Refresh();
    }

    void Refresh() {
        // Until the strip arrives, a new place or visibility is only stored; `Arrive` calls this
        // again to apply it.
        if (!_strip) {
            return;
        }
        // Anchor and pivot are the same point, so the strip stays within the screen's edge: at {0,
        // 1} its own corner lies on the screen's.
        _strip->SetAnchors({AnchorOf(_place), AnchorOf(_place)});
        _strip->SetPivot(AnchorOf(_place));
        _strip->sceneObject()->SetActive(_isShown);
        // The impression counts once, when the strip is first shown. A hidden strip leaves
        // `_wasSeen` alone, so a later `Show` still counts.
        if (_isShown && !std::exchange(_wasSeen, true)) {
            ReportImpression(_listener);
        }
    }

    BannerSize _size = BannerSize::Adaptive;
    BannerPlace _place = BannerPlace::Bottom;
    const bool _fills;
    bool _isShown = true;
    bool _wasSeen = false;
    AdListener _listener;
    Ref<UiRect> _strip;  ///< Absent until it has loaded.
};

namespace {

std::unique_ptr<SampleBanner> NewBanner(Behaviour behaviour) {
    return std::make_unique<SampleBanner>(behaviour != Behaviour::NoFill);
}

}  // namespace

SampleAdNetwork::SampleAdNetwork(OfflineBehaviour::Ads behaviour)
    : _behaviour(behaviour), _nextBanner(NewBanner(behaviour)) {}

// Defined here, where `SampleBanner` is complete, as `std::unique_ptr` needs that to delete it.
SampleAdNetwork::~SampleAdNetwork() = default;

void SampleAdNetwork::Initialize(AdHandler<const Status&> done) {
    ServiceThread::Post(OfflineBehaviour::kLatency, [done] { done({"Ready", {{"Sample ads", true}}}); });
}

void SampleAdNetwork::Load(AdFormat format, const std::string&, AdHandler<std::shared_ptr<IFullScreenAd>> done) {
    ServiceThread::Post(OfflineBehaviour::kLatency, [format, done, behaviour = _behaviour] {
        const bool failsToShow = behaviour == Behaviour::ShowFails;
        done(behaviour == Behaviour::NoFill ? nullptr : std::make_shared<SampleFullScreenAd>(format, failsToShow));
    });
}

std::unique_ptr<IBanner> SampleAdNetwork::CreateBanner(const std::string&, BannerSize size, BannerPlace place) {
    // Moving leaves `_nextBanner` null, so the first call takes the banner made ahead and later
    // ones make their own.
    auto banner = _nextBanner ? std::move(_nextBanner) : NewBanner(_behaviour);
    banner->Shape(size, place);
    return banner;
}

}  // namespace Platform
