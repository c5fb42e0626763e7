#pragma once

#include <string>

namespace Platform {

/// A few small values by key, kept from run to run in preferences.json. Main thread only.
///
///     Preferences::SetInt("visits", Preferences::GetInt("visits", 0) + 1);
///
/// A value that is missing, or is not of the kind asked for, gives `fallback`; the latter with a warning, once a key.
/// Each change goes to the disk at once; if that fails there is a warning, and the value holds for this run. A file
/// that is damaged is kept as preferences.json.damaged before it is written over; one that cannot be read at all (or
/// kept aside) is never written over in that run, so that whatever it holds is still there for the next.
class Preferences {
public:
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
};

}  // namespace Platform
