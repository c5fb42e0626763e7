#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What it takes to keep a stored value from being read or edited by eye. None of it would stop a determined person, so
/// it is no place for secrets. All arguments and results are strings of bytes.
namespace Platform::Cipher {

/// The 16-byte digest.
std::string Md5(std::string_view bytes);

/// Two-key Triple-DES in ECB mode with PKCS#7 padding. The key is 16 bytes.
std::string EncryptTripleDes(std::string_view key, std::string_view plain);
/// Nothing when the length or the padding is wrong, as it nearly always is under another key.
std::optional<std::string> DecryptTripleDes(std::string_view key, std::string_view ciphertext);

/// Standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not what `ToBase64` writes.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Platform::Cipher
