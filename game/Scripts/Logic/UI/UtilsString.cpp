/*
 * Splits a run-together name into words by putting a space before its capitals.
 */
#include "game/Scripts/Logic/UI/UtilsString.h"

#include <cctype>

#include "platform/core/Text.h"

namespace Game {

using namespace Platform;

std::string UtilsString::AddSpacesToSentence(std::string_view text) {
    std::string spaced;
    if (Trim(text).empty()) {
        return spaced;
    }
    for (const char letter : text) {
        // Capitals in a row are parted too: "UIKit" becomes "U I Kit".
        if (std::isupper(static_cast<unsigned char>(letter)) && !spaced.empty() && spaced.back() != ' ') {
            spaced += ' ';
        }
        spaced += letter;
    }
    return spaced;
}

}  // namespace Game
