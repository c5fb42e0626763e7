/*
 * Converts a few byte strings to Base64 and back, then checks that malformed texts give no value.
 */
#include "platform/storage/Cipher.h"

#include <gtest/gtest.h>

namespace Platform::Cipher {
namespace {

TEST(Cipher, Base64TakesOnlyWhatItWrites) {
    const std::pair<std::string, std::string> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\0", 2), "AAA="}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Missing, misplaced or surplus padding is refused, and so is a trailing newline that a laxer
    // decoder would skip.
    for (const char* text : {"=", "====", "Zg", "Z===", "Z=g=", "Zg==Zg==", "Zm9v\n", "not base64!!"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace Platform::Cipher
