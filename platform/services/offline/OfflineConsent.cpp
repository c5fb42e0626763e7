/*
 * Decides whether ads may be requested, from a fixed behaviour, a stored answer or the consent
 * form, and holds the result in one atomic value. Callers are answered on the service thread,
 * while the form opens on the main one.
 */
#include "platform/services/offline/OfflineConsent.h"

#include "platform/core/MainThread.h"
#include "platform/services/ServiceThread.h"
#include "platform/services/offline/ConsentForm.h"
#include "platform/storage/Preferences.h"

namespace Platform {
namespace {

constexpr const char* kPreferenceKey = "consent";

void AnswerLater(IConsent::Answer answer, std::optional<std::string> error = {}) {
    ServiceThread::Post(OfflineBehaviour::kLatency, [answer, error] { answer(error); });
}

}  // namespace

OfflineConsent::OfflineConsent(OfflineBehaviour::Consent behaviour)
    : _failsToUpdate(behaviour == Decision::Error), _decision(behaviour) {
    // A fixed "granted" or "denied" overrides the stored answer without changing it. With `Error`
    // and a stored "denied", `Update` reports its error, yet no form is shown. Any other stored
    // text counts as `Ask`.
    if (behaviour == Decision::Ask || behaviour == Decision::Error) {
        const std::string stored = Preferences::GetString(kPreferenceKey);
        _decision = stored == "granted" ? Decision::Granted : stored == "denied" ? Decision::Denied : Decision::Ask;
    }
}

void OfflineConsent::Update(Answer answer) {
    AnswerLater(answer,
                _failsToUpdate ? std::optional<std::string>("the consent service did not answer") : std::nullopt);
}

void OfflineConsent::ShowFormIfRequired(Answer answer) {
    if (_decision != Decision::Ask) {
        AnswerLater(answer);
        return;
    }
    MainThread::Post([this, answer] {
        ConsentForm::Open([this, answer](bool isAllowed) {
            // Comes before the answer is posted, so that `canRequestAds` is up to date when the
            // caller hears of it.
            Remember(isAllowed);
            AnswerLater(answer);
        });
    });
}

void OfflineConsent::Remember(bool isAllowed) {
    _decision = isAllowed ? Decision::Granted : Decision::Denied;
    Preferences::SetString(kPreferenceKey, isAllowed ? "granted" : "denied");
}

}  // namespace Platform
