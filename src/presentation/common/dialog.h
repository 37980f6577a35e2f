#pragma once

#include <string_view>

namespace bm {

class Object;
class CustomText;

// What the dialogs have in common.
namespace Common {

/// Puts a dialog nearer than anything else, and out of reach of the list that it may hang from.
void BringToFront(Object& dialog);
/// Moves a dialog no more than it takes to have its panel, "bg", on the screen.
void KeepOnScreen(Object& dialog);

/// Writes the child "text" of a symbol, and moves the symbol so that the two stay centred.
CustomText& SetNumberLabel(Object& symbol, std::string_view number);

/// Activates, of the three texts `stem` + "_0" to "_2", the one whose font suits the language.
CustomText& ShowFontVariant(Object& dialog, std::string_view stem);

}  // namespace Common
}  // namespace bm
