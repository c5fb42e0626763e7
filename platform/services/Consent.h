#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// Asks the player whether ads may be shown, and remembers the answer. Any thread may call it, and it answers later, on
/// a thread of its own.
class IConsent {
public:
    /// Is given what went wrong, or nothing.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsent() = default;

    /// Finds out whether the player has to be asked.
    virtual void Update(Answer answer) = 0;

    /// Answers when the form has been dealt with, or soon when there is nothing to ask.
    virtual void ShowFormIfRequired(Answer answer) = 0;

    /// True once the player has agreed, in this run or an earlier one.
    virtual bool canRequestAds() const = 0;
};

}  // namespace Platform
