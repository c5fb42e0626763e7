/*
 * Plain text helpers; `Trim` and `Split` copy nothing, so their views last no longer than the
 * caller's text.
 */
#include "platform/core/Text.h"

namespace Platform {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // For "  ab " the first is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace Platform
