#pragma once

#include <optional>
#include <string>

namespace Nollex {

/// Preferences that cannot be read or edited by eye. The passphrase ships with the game, so they are no place for
/// secrets. A value that is missing, empty, or does not decode, decipher or parse gives `def`.
class AntiCheatPref {
public:
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    static std::string GetString(const std::string& key, const std::string& def = "");
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.f);

    /// The empty text stays as it is.
    static std::string Encrypt(const std::string& text);
    static std::optional<std::string> Decrypt(const std::string& text);

private:
    static constexpr const char* prefix = "anticheat_";
};

}  // namespace Nollex
