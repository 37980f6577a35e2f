/*
 * Splits an enumeration's spelling into its names and finds a name's value again.
 */
#include "core/kinds/kind.h"

#include <cctype>

namespace bm {

KindNames::KindNames(std::string_view spelling) : upper_(1), lower_(1) {
    for (const char letter : spelling) {
        if (letter == ',') {
            upper_.emplace_back();
            lower_.emplace_back();
        } else if (letter != ' ') {
            upper_.back() += letter;
            lower_.back() += static_cast<char>(std::tolower(letter));
        }
    }
}

// Position 0 holds the name of -1, hence the subtraction: in FishType, "TROUT_1" is at position 2
// and gives 1.
std::optional<int> KindNames::Find(std::string_view name) const {
    for (std::size_t i = 0; i < upper_.size(); ++i) {
        if (upper_[i] == name || lower_[i] == name) return static_cast<int>(i) - 1;
    }
    return std::nullopt;
}

}  // namespace bm
