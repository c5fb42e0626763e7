#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/offline/OfflineBehaviour.h"

namespace Platform {

class SampleBanner;

/// Serves the built-in sample ads under `assets/Services`, whatever the unit. They report a token payment, so that the
/// whole path to analytics is walked.
class SampleAdNetwork : public IAdNetwork {
public:
    /// Makes its first banner ahead, so that asking for it in the middle of play asks for no memory.
    explicit SampleAdNetwork(OfflineBehaviour::Ads behaviour);
    ~SampleAdNetwork() override;

    void Initialize(AdHandler<const Status&> done) override;
    void Load(AdFormat format, const std::string& unit, AdHandler<std::shared_ptr<IFullScreenAd>> done) override;
    std::unique_ptr<IBanner> CreateBanner(const std::string& unit, BannerSize size, BannerPlace place) override;

private:
    const OfflineBehaviour::Ads _behaviour;
    std::unique_ptr<SampleBanner> _nextBanner;
};

}  // namespace Platform
