#include "core/data/keys.h"

#include "core/data/data.h"

namespace bm::key {

std::string_view Form::LoadedSuffix() { return Data::suf; }

std::string Form::Spell(std::initializer_list<int> indices, std::string_view suffix) const {
    std::string key;
    const int* index = indices.begin();
    for (const char letter : pattern) {
        if (letter == '#' && index != indices.end()) {
            key += std::to_string(*index++);
        } else {
            key += letter;
        }
    }
    if (per_farm) key += suffix;
    return key;
}

}  // namespace bm::key
