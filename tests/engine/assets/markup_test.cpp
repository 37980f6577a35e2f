/*
 * Expands short pieces of markup and compares the result, flattened to one line of text, with the
 * expected one. Expand puts the markup into a file of its own, loads it together with a second
 * file and returns either the outline or the error message, so that both can be listed as pairs of
 * strings. The last test expands a whole picture, skin by skin.
 */
#include "engine/assets/markup.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace bm {
namespace {

/// The `v` of every element, with its children's in brackets.
std::string Outline(const std::vector<Node>& nodes) {
    std::string text;
    for (const Node& node : nodes) {
        // An element without a `v` shows its text instead.
        text.append(text.empty() ? "" : " ").append(node.String("v", node.text));
        if (!node.children.empty()) text += "[" + Outline(node.children) + "]";
    }
    return text;
}

/// The outline of the markup, or its error. A file that sorts later holds a macro and a value.
std::string Expand(const std::string& markup) {
    const TempFolder folder;
    folder.Write("assets/a.xml", "<assets>" + markup + "</assets>");
    // By default twice follows from size: a plain box gives 2, and size 4 gives 8. A call may also
    // set twice itself, as with "x".
    folder.Write("assets/z.xml", R"x(<assets><values red="#ff0000"/>
        <macro name="box" size="1" twice="$(2 * $size)"><e v="$twice"><children/></e></macro></assets>)x");
    try {
        const std::filesystem::path assets = folder.path() / "assets";
        // The file with the macro and the value comes second, so the first must be able to use
        // what is defined after it.
        return Outline(LoadMarkup(assets, {assets / "a.xml", assets / "z.xml"}));
    } catch (const AssetError& error) {
        return error.what();
    }
}

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// Division with // and the remainder round down, so -1 % 3 is 2, and 0 * -1 is written as 0
// without a sign. A value may use one given later in the same element, and a lone $ stays as it
// is.
TEST(Markup, Expands) {
    // Values set inside a loop last for one pass: in the last case $n + 1 gives 2 both times, and
    // after the loop $n is 1 again.
    for (
        const auto& [markup, outline] : Cases{
            {R"(<values a="${b}_$b.png" b="1"/><e v="$a $"/>)", "1_1.png $"},
            {R"x(<e v="$(-(1 + 2) * 3 - -1) $(7 // 2) $(-1 % 3) $(.1 + .2) $(0 * -1)"/>)x", "-8 3 2 0.3 0"},
            {R"(<e v="$red.shade ${red.light}"/><e>$red.dark</e>)", "#e30000 #ff605b #8f0000"},
            {R"(<for each="i" from="1" to="3"><if value="$i" not="2"><e v="$i"/></if></for>)", "1 3"},
            {R"(<for each="w" in="a b c"><if value="$w" is="c a"><e v="$w"/></if></for>)", "a c"},
            {R"(<for each="i" from="1" to="0"><e v="never"/></for>)", ""},
            {R"(<box/><box size="4"/><box twice="x"/>)", "2 8 x"},
            // What a call holds sees the caller's values first, then the macro's.
            {R"(<values size="mine"/><box size="3"><e v="$size/$twice"/></box>)", "6[mine/6]"},
            {R"(<macro name="m"><box><children/></box></macro><m><e v="in"/></m>)", "2[in]"},
            {R"x(<values n="1"/><for each="i" in="a b"><values n="$($n + 1)"/><e v="$n"/></for><e v="$n"/>)x",
             "2 2 1"},
        }) {
        EXPECT_EQ(Expand(markup), outline) << markup;
    }
}

// An error inside a macro is blamed on the macro's line and also names the call. Two values that
// need each other are reported as missing, and a second definition is blamed with the place of the
// first.
TEST(Markup, BlamesFileAndLine) {
    for (const auto& [markup, message] : Cases{
             {"\n<e v='$gone'/>", "assets/a.xml:2: there is no value '$gone'"},
             {"<values a='$b' b='$a'/><e v='$a'/>", "assets/a.xml:1: there is no value '$a'"},
             {"<e v='$(1 / 0)'/>", "assets/a.xml:1: cannot compute '1 / 0'"},
             {"<e v='$(1 + (2)'/>", "assets/a.xml:1: '$(1 + (2)' lacks its ')'"},
             {"\n\n<box size='big'/>",
              "assets/z.xml:2: cannot compute '2 * big' (in <box> at assets/a.xml:3)"},
             {"<values red='#f00'/>", "assets/z.xml:1: 'red' is already defined at assets/a.xml:1"},
             {"<macro name='m'><m/></macro><m/>", "assets/a.xml:1: <m> calls itself without end"},
             {"<for each='i' in='a' step='2'/>", "assets/a.xml:1: <for> has no use for 'step'"},
             {"\n<e>\n</f>", "assets/a.xml:3: "},
         }) {
        // Only the start is compared, so the last case leaves open how the parser words its
        // complaint.
        EXPECT_THAT(Expand(markup), testing::StartsWith(message));
    }
}

TEST(Markup, ExpandsAPictureOnceForEachSkin) {
    const TempFolder assets;
    assets.Write("palette.xml", R"(<assets><values wool="white"/></assets>)");
    assets.Write("art/common.svg", "<svg/>");
    assets.Write("art/_legs.svg",
                 R"(<svg><style>$legs</style><macro name="leg"><g v="$legs"/></macro></svg>)");
    // The skins element gives the defaults and a skin may replace them. Skin b sets only wool, but
    // legs is worked out from wool and so turns black too.
    assets.Write("art/sheep.svg", R"(<svg><include file="_legs.svg"/>
        <skins legs="$wool" wool="$wool"><skin name="a"/><skin name="b" wool="black"/></skins>
        <g v="$skin_name"><leg/></g></svg>)");
    const PictureMarkup picture(assets.path(), assets.path() / "art/sheep.svg");
    ASSERT_EQ(picture.SkinCount(), 2u);
    // What the picture itself draws is kept apart from what it includes, so the style from
    // _legs.svg is missing here and appears under included.
    EXPECT_EQ(Outline(picture.Expand(0).own), "a[white]");
    EXPECT_EQ(Outline(picture.Expand(1).own), "b[black]");
    EXPECT_EQ(Outline(picture.Expand(1).included), "black");
    EXPECT_THAT(picture.Sources(), testing::Contains(assets.path() / "art/_legs.svg"));
}

}  // namespace
}  // namespace bm
