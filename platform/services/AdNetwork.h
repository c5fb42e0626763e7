#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/InPlaceFunction.h"
#include "platform/math/Vector.h"

namespace Platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class BannerPlace { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class BannerSize {
    Standard,
    Adaptive,  ///< Whatever suits the screen's full width as it is held now.
};

/// What one impression earned.
struct AdValue {
    int64_t micros = 0;  ///< Millionths of the currency's unit.
    std::string currency;
};

/// A handler that a network calls on its own thread. A target and a method fit in it without asking for memory.
template <class... Args>
using AdHandler = InPlaceFunction<void(Args...)>;

/// What an ad tells of itself, on the network's thread. Any of these may be left empty.
struct AdListener {
    AdHandler<> loaded;  ///< Banners only.
    AdHandler<> impression;
    AdHandler<const AdValue&> paid;
    AdHandler<> closed;
    AdHandler<> failedToShow;
};

/// A loaded ad, good for one showing. Main thread only.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual bool canShow() const = 0;
    virtual void Listen(AdListener listener) = 0;

    /// Ends in `closed` or in `failedToShow`.
    virtual void Show() = 0;
};

/// Shows as soon as it has loaded, unless it was hidden, and goes with this object. Main thread only.
class IBanner {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~IBanner() = default;

    virtual void Listen(AdListener listener) = 0;
    virtual void Load(const Extras& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPlace(BannerPlace place) = 0;
    virtual Vector2 sizeInPixels() const = 0;
};

/// Where ads come from. Call it on the main thread; it answers later, on a thread of its own.
class IAdNetwork {
public:
    struct Status {
        std::string text;
        std::map<std::string, bool> adaptersReady;  ///< By name, the other networks that this one takes ads from.
    };

    virtual ~IAdNetwork() = default;

    virtual void Initialize(AdHandler<const Status&> done) = 0;

    /// `done` is given null when no ad could be had.
    virtual void Load(AdFormat format, const std::string& unit, AdHandler<std::shared_ptr<IFullScreenAd>> done) = 0;

    virtual std::unique_ptr<IBanner> CreateBanner(const std::string& unit, BannerSize size, BannerPlace place) = 0;
};

}  // namespace Platform
