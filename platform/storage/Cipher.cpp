/*
 * Puts OpenSSL's digest, cipher and Base64 calls behind functions on byte strings. Both cipher
 * directions share TripleDes, which throws for a wrong key size or a missing algorithm but returns
 * nothing when the data itself does not work out. FromBase64 likewise returns nothing for bad
 * text, and uses ToBase64 to check its own result.
 */
#include "platform/storage/Cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Platform::Cipher {
namespace {

// Also the length of an MD5 digest, so a digest fits as a key.
constexpr size_t kKeySize = 16;
constexpr size_t kBlockSize = 8;

// The values are those that EVP_CipherInit_ex expects.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
// OpenSSL takes these lengths as int, so the input must be shorter than 2 GiB.
int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::optional<std::string> TripleDes(Direction direction, std::string_view key, std::string_view input) {
    if (key.size() != kKeySize) {
        throw std::invalid_argument("a two-key Triple-DES key is 16 bytes long");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, In(key), nullptr, static_cast<int>(direction))) {
        throw std::runtime_error("this system's OpenSSL offers no Triple-DES");
    }
    // Padding adds 1 to 8 bytes: 13 bytes become 16, and 16 become 24.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(kKeySize, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    return digest;
}

std::string EncryptTripleDes(std::string_view key, std::string_view plain) {
    return TripleDes(Direction::Encrypt, key, plain).value();
}

std::optional<std::string> DecryptTripleDes(std::string_view key, std::string_view ciphertext) {
    return TripleDes(Direction::Decrypt, key, ciphertext);
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock ends its text with a zero byte, hence the 1: for 4 bytes this reserves 9 and
    // keeps 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // OpenSSL decodes the padding as zero bytes, and lets it stand anywhere: hence the trimming and the check.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to 3 bytes, less 2 for the padding. A failure is -1 and stays negative.
    const int size = EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text)) - padding;
    if (size < 0) {
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(size));
    // "TR==" also decodes to "M", but that encodes as "TQ==", so it is refused.
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

}  // namespace Platform::Cipher
