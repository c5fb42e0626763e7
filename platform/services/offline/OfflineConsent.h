#pragma once

#include <atomic>

#include "platform/services/Consent.h"
#include "platform/services/offline/OfflineBehaviour.h"

namespace Platform {

/// Asks once, with a `ConsentForm`, and keeps the answer in the preferences. Make it on the main thread.
class OfflineConsent : public IConsent {
public:
    explicit OfflineConsent(OfflineBehaviour::Consent behaviour);

    void Update(Answer answer) override;
    void ShowFormIfRequired(Answer answer) override;
    bool canRequestAds() const override { return _decision == Decision::Granted; }

private:
    using Decision = OfflineBehaviour::Consent;

    void Remember(bool isAllowed);

    const bool _failsToUpdate;
    std::atomic<Decision> _decision;  ///< `Ask` until there is one.
};

}  // namespace Platform
