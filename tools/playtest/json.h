/*
 * Holds a value as finished JSON text, with implicit constructors so that fields of mixed types
 * can be listed in braces.
 */
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bm {

/// A value, already written as JSON on one line.
class Json {
public:
    using Fields = std::vector<std::pair<std::string_view, Json>>;

    Json() = default;
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(std::integral auto value) : text_(std::to_string(value)) {}
    Json(float value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    // Without this overload a string literal would turn into a `bool`, as that conversion from a
    // pointer is preferred to one through `std::string_view`.
    Json(const char* value) : Json(std::string_view(value)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}

    static Json Array(const std::vector<Json>& items);
    static Json Object(const Fields& fields);

    const std::string& text() const { return text_; }

private:
    static Json Enclose(char open, std::string items, char close);

    std::string text_ = "null";
};

}  // namespace bm
