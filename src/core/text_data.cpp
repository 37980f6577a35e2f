/*
 * Holds the texts as a table built at compile time, by row and then by language, and hands them
 * out through Get. The table stores views of string literals, which last as long as the program,
 * so nothing is allocated until Get makes its copy.
 */
#include "core/text_data.h"

#include "core/data/data.h"

namespace bm::TextData {

// The four texts of a row are Japanese, English, Simplified Chinese and Traditional Chinese; they
// are found by position, so this must stay the order of `Language`. Numbers that `Row` leaves out,
// such as 0, 4 and 8 to 13, keep empty texts.
constexpr std::array<KindArray<Language, std::string_view>, ROW_MAX> tTEXT = [] {
    std::array<KindArray<Language, std::string_view>, ROW_MAX> text{};
    // clang-format off
    text[SALE_TITLE] = {{
        "販売促進チケット",
        "Promo Ticket",
        "促销券",
        "促銷券"}};
    // The line breaks are part of the text and set by hand for each language, so a reworded text
    // needs its breaks checked again.
    text[SALE_DESCRIPTION] = {{
        "販売促進チケットを1枚消費して\n並んでいる商品を一斉に販売します",
        "Use a promo ticket and \ninstantly sell your\nentire inventory.",
        "使用1张促销券，\n即时销售您的全部库存。",
        "使用1張促銷券，\n即時銷售您的全部庫存。"}};
    text[SALE_USE] = {{
        "チケット使用",
        "Use",
        "用券",
        "用券"}};
    text[BOOST_TITLE] = {{
        "エサやりスピード UP",
        "Speed Boost",
        "加快饲料投放速度",
        "加快飼料投放速度"}};
    // The minute is plain wording here and in BOOST_VIDEO: a change to the boost's duration does
    // not reach either text.
    text[BOOST_DESCRIPTION] = {{
        "エサ高速アイテムを1個消費して\nエサやりスピードをアップします\n効果時間：1分",
        "Use a speed boost to \nfeed your animals faster. \nEffects last for one minute.",
        "使用1次饲料加速，\n提升饲料的投放速度。\n效果持续：1分钟。",
        "使用1次飼料加速，\n提升飼料的投放速度。\n效果持續：1分鐘。"}};
    text[BOOST_USE] = {{
        "アイテム使用",
        "Use",
        "使用",
        "使用"}};
    // The zero is written into the text, not filled in, so this row fits an empty stock only.
    text[SALE_NO_STOCK] = {{
        "所持数:0",
        "Remaining:0",
        "持有数:0",
        "持有數:0"}};
    text[BOOST_NO_STOCK] = {{
        "所持数:0",
        "Remaining:0",
        "持有数:0",
        "持有數:0"}};
    text[BOOST_IN_USE] = {{
        "使用中",
        "In Use",
        "使用中",
        "使用中"}};
    text[SALE_VIDEO] = {{
        "動画広告を視聴して\n並んでいる商品を\n一斉に販売します",
        "Watch an ad to sell your\n entire inventory at once.",
        "观看视频广告，\n即时销售您的全部库存。",
        "觀看視頻廣告，\n即時銷售您的全部庫存。"}};
    text[BOOST_VIDEO] = {{
        "動画広告を視聴して\nエサやりスピードをアップします\n効果時間：1分間",
        "Watch an ad to feed\n your animals faster.\nEffects last for one minute.",
        "观看视频广告，\n提升饲料的投放速度。\n效果持续：1分钟。",
        "觀看視頻廣告，\n提升飼料的投放速度。\n效果持續：1分鐘。"}};
    text[OWNED_LABEL] = {{"所持数", "", "", ""}};
    text[OWNED_UNIT] = {{"枚", "", "", ""}};
    // The five views and the 24 hours are fixed wording too, and must be kept in step with the
    // rule they describe. The text ends on the label for the current total, so that a count can
    // follow it.
    text[WORKER_VIDEO] = {{
        "動画広告を5回視聴すると\nこの従業員が解放されます\n動画広告は合計5回視聴すると\n次の視聴まで24時間お待ちいただきます\n現在の合計",
        "After five views of the video ad,\nthis employee will be released.\nAfter a total of 5 views of your video ad,\nyou will be asked to wait 24 hours\nfor the next view. Current total",
        "观看5次视频广告，\n即可解锁此员工。\n累计观看5次视频广告后，\n您需要等候24小时间隔。\n当前合计",
        "觀看5次視頻廣告，\n即可解鎖此員工。\n累計觀看5次視頻廣告後，\n您需要等候24小時間隔。\n現在合計"}};
    text[VIEW_COUNT] = {{
        "視聴回数",
        "COUNT",
        "观看次数",
        "觀看次數"}};
    // Ends in a line break, so that whatever is appended starts on a line of its own.
    text[WAITING_TIME] = {{
        "次の動画視聴まで残り\n",
        "Waiting time\n",
        "距下次广告观看\n",
        "距下次廣告觀看\n"}};
    // Where there is no share chooser, the camera says what became of its picture.
    text[PHOTO_SAVED] = {{
        "写真を保存しました",
        "Picture saved",
        "已保存截图",
        "已儲存截圖"}};
    text[PHOTO_NOT_SAVED] = {{
        "写真を保存できませんでした",
        "The picture could not be saved",
        "无法保存截图",
        "無法儲存截圖"}};
    // Forms a pair with the next row: one reports that saving fails, the other that it works
    // again.
    text[SAVE_FAILING] = {{
        "農場を保存できません",
        "The farm cannot be saved",
        "无法保存农场",
        "無法儲存農場"}};
    text[SAVE_WORKS_AGAIN] = {{
        "農場をまた保存できました",
        "The farm is saved again",
        "农场已重新保存",
        "農場已重新儲存"}};
    // clang-format on
    return text;
}();

// The language is read at each call, so a change shows from the next call on, while strings
// already handed out stay as they are. A row of ROW_MAX or beyond makes `at` throw
// std::out_of_range.
std::string Get(Row row) { return std::string(tTEXT.at(row)[Data::Current().lang]); }

}  // namespace bm::TextData
