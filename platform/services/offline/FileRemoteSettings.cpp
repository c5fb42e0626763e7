/*
 * Serves settings from two layers, the defaults given by the game and the values read from a file,
 * which `values` merges under the lock. Reading and callbacks run on the service thread.
 */
#include "platform/services/offline/FileRemoteSettings.h"

#include "platform/services/ServiceThread.h"
#include "platform/services/offline/OfflineBehaviour.h"
#include "platform/storage/Json.h"

namespace Platform {
namespace {

IRemoteSettings::Values ReadValues(const Data& map) {
    IRemoteSettings::Values values;
    for (const Data& entry : map.items) {
        values[entry.key] = entry.AsText();
    }
    return values;
}

}  // namespace

void FileRemoteSettings::SetLimits(Limits, Done done) {
    ServiceThread::Post(0.f, std::move(done));
}

void FileRemoteSettings::SetDefaults(Values defaults, Done done) {
    const std::lock_guard lock(_mutex);
    _defaults = std::move(defaults);
    ServiceThread::Post(0.f, std::move(done));
}

void FileRemoteSettings::FetchAndActivate(Done done) {
    ServiceThread::Post(OfflineBehaviour::kLatency, [this, path = _path, done] {
        // The file may be one that never answers, and this provider may be gone by the time it does.
        Values fetched;
        ServiceThread::WaitOutside([&path, &fetched] { fetched = Json::LoadOptional<Values>(path, ReadValues); });
        {
            const std::lock_guard lock(_mutex);
            // Replaces the earlier fetch whole, so a key missing from the new one falls back to
            // its default.
            _fetched = std::move(fetched);
        }
        // The lock is released by now, so `done` may call `values` without a deadlock.
        done();
    });
}

IRemoteSettings::Values FileRemoteSettings::values() const {
    const std::lock_guard lock(_mutex);
    Values values = _fetched;
    // `insert` skips keys already present, so fetched values win: fetched a=2 over defaults a=1,
    // b=3 gives a=2, b=3.
    values.insert(_defaults.begin(), _defaults.end());
    return values;
}

}  // namespace Platform
