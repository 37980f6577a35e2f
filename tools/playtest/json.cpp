/*
 * Writes values out as JSON text at once, so arrays and objects are built by joining texts that
 * are already finished.
 */
#include "playtest/json.h"

#include <cmath>

#include <fmt/core.h>

namespace bm {

Json::Json(float value) {
    // Four decimals hide float noise: 0.1f is written as 0.1. Infinity and NaN keep the default
    // "null".
    if (std::isfinite(value)) text_ = fmt::format("{}", std::round(value * 1e4) / 1e4);
}

Json::Json(std::string_view value) : text_("\"") {
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text_ += {'\\', c};
        } else if (c == '\n') {
            text_ += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            // The cast keeps bytes of UTF-8 above 127 out of this branch where `char` is signed.
            text_ += fmt::format("\\u{:04x}", int{c});
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

/// Each of the items ends with a comma.
Json Json::Enclose(char open, std::string items, char close) {
    if (!items.empty()) items.pop_back();
    Json json;
    json.text_ = fmt::format("{}{}{}", open, items, close);
    return json;
}

Json Json::Array(const std::vector<Json>& items) {
    std::string text;
    for (const Json& item : items) text += item.text_ + ',';
    return Enclose('[', text, ']');
}

Json Json::Object(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) text += fmt::format("{}:{},", Json(name).text_, value.text_);
    return Enclose('{', text, '}');
}

}  // namespace bm
