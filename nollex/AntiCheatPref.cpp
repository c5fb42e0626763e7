/*
 * Keeps texts and numbers in the preferences as enciphered Base64. Numbers are turned into text
 * and share the path of strings, so `Encrypt` and `Decrypt` alone settle the stored form.
 */
#include "nollex/AntiCheatPref.h"

#include <fmt/core.h>

#include "nollex/NollexSettings.h"
#include "nollex/ParseNumber.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Preferences.h"

namespace Nollex {

using namespace Platform;

namespace {

// Derived anew from the settings at each call. A build with another passphrase cannot read back
// what an earlier one stored.
std::string CipherKey() {
    return Cipher::Md5(NollexSettings::current().key);
}

}  // namespace

void AntiCheatPref::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(prefix + key, Encrypt(value));
}

void AntiCheatPref::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void AntiCheatPref::SetFloat(const std::string& key, float value) {
    // The shortest text that reads back as the same float: 0.1f becomes "0.1", and small values
    // are not cut to six decimals.
    SetString(key, fmt::format("{}", value));
}

std::string AntiCheatPref::GetString(const std::string& key, const std::string& def) {
    return Decrypt(Preferences::GetString(prefix + key)).value_or(def);
}

int AntiCheatPref::GetInt(const std::string& key, int def) {
    return ParseNumber<int>(GetString(key)).value_or(def);
}

float AntiCheatPref::GetFloat(const std::string& key, float def) {
    return ParseNumber<float>(GetString(key)).value_or(def);
}

std::string AntiCheatPref::Encrypt(const std::string& text) {
    return text.empty() ? text : Cipher::ToBase64(Cipher::EncryptTripleDes(CipherKey(), text));
}

std::optional<std::string> AntiCheatPref::Decrypt(const std::string& text) {
    // An empty text counts as no value, matching `Encrypt`, which leaves it unenciphered.
    const std::optional<std::string> ciphertext = text.empty() ? std::nullopt : Cipher::FromBase64(text);
    return ciphertext ? Cipher::DecryptTripleDes(CipherKey(), *ciphertext) : std::nullopt;
}

}  // namespace Nollex
