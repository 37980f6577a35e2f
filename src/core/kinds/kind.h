#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration whose members count from 0, between NONE (-1) and MAX, and
/// that knows their names. Saved games hold these numbers, so new members go at the end.
#define BM_KIND(Type, ...) BM_KIND_WITH_NONE(Type, NONE, __VA_ARGS__)

/// The same, where -1 goes by another name.
#define BM_KIND_WITH_NONE(Type, none, ...)           \
    enum class Type { none = -1, __VA_ARGS__, MAX }; \
    constexpr std::string_view Spelling(Type) { return #none ", " #__VA_ARGS__ ", MAX"; }

namespace bm {

template <class E>
concept Kind = requires(E kind) {
    Spelling(kind);
};

template <class E>
requires std::is_enum_v<E>
constexpr int Index(E kind) { return static_cast<int>(kind); }

template <Kind E>
inline constexpr int COUNT = Index(E::MAX);

/// Every member in order, without NONE and MAX: `for (FishType fish : All<FishType>())`.
template <Kind E>
constexpr std::array<E, COUNT<E>> All() {
    std::array<E, COUNT<E>> all{};
    for (int i = 0; i < COUNT<E>; ++i) all[i] = static_cast<E>(i);
    return all;
}

/// The names of one enumeration's members, from -1 to MAX.
class KindNames {
public:
    explicit KindNames(std::string_view spelling);

    template <Kind E>
    static const KindNames& Of() {
        static const KindNames names(Spelling(E{}));
        return names;
    }

    const std::string& Upper(int value) const { return upper_.at(value + 1); }
    const std::string& Lower(int value) const { return lower_.at(value + 1); }
    std::optional<int> Find(std::string_view name) const;

private:
    std::vector<std::string> upper_;
    std::vector<std::string> lower_;
};

/// "SHEEP_1"
template <Kind E>
const std::string& Name(E kind) {
    return KindNames::Of<E>().Upper(Index(kind));
}

/// "sheep_1", as assets spell it.
template <Kind E>
const std::string& LowerName(E kind) {
    return KindNames::Of<E>().Lower(Index(kind));
}

/// The member with that name, in upper or lower case.
template <Kind E>
std::optional<E> Parse(std::string_view name) {
    const std::optional<int> value = KindNames::Of<E>().Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// One `T` for each member of `E`. Indexing is checked, so NONE throws.
template <Kind E, class T>
struct KindArray : std::array<T, COUNT<E>> {
    constexpr T& operator[](E kind) { return this->at(Index(kind)); }
    constexpr const T& operator[](E kind) const { return this->at(Index(kind)); }
    constexpr T& operator[](int index) { return this->at(index); }
    constexpr const T& operator[](int index) const { return this->at(index); }
};

}  // namespace bm
