/*
 * Bakes each SVG picture into a pack of compressed bitmaps and a list that says where each sprite
 * lies in it, then joins the lists into one index. A picture's job expands its skins, splits them
 * into sprites, takes over earlier drawings with a matching source hash, draws the others in
 * parallel and rewrites both files. The index job fingerprints the lists the moment it is added,
 * so the picture jobs must have run by then.
 */
#include "pictures.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/assets/files.h"
#include "engine/assets/sprite_index.h"
#include "rasterise.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

/// Change it when the same picture should bake differently.
constexpr std::string_view REVISION = "pictures 1";

/// A drawn sprite that has no place in a pack yet.
struct Drawing {
    BakedSprite baked;
    std::array<std::string, 2> data;
};
/// By the hash of their source, so that what skins share, and what an edit leaves alone, is drawn once.
using Drawings = std::map<std::uint64_t, Drawing>;

std::uint64_t HashOf(const SpriteSource& sprite) {
    return Fingerprint().Add(REVISION).Add(sprite.svg).Value();
}

Drawing Draw(const SpriteSource& sprite) {
    const auto [fine, bounds] = Rasterise(sprite);
    // A sprite that shows nothing keeps empty data and zero-sized bitmaps.
    if (fine.pixels.empty()) return {};
    const Image coarse = fine.Shrunk(fine.width / 2, fine.height / 2);
    // Coarse comes first and fine second, in `bitmaps` and `data` alike. The offsets and sizes
    // stay 0 until BakePicture places the data in a pack.
    return {{.bounds = bounds,
             .bitmaps = {{{0, 0, coarse.width, coarse.height}, {0, 0, fine.width, fine.height}}}},
            {coarse.Compress(), fine.Compress()}};
}

Drawings EarlierDrawings(const fs::path& list, const fs::path& pack) {
    Drawings drawings;
    try {
        const std::string data = ReadFile(pack);
        for (const auto& [name, baked] : ReadSpriteIndex(list)) {
            // The hash is the one that BakePicture stored in the list, so HashOf finds the drawing
            // again as long as the source and REVISION are unchanged.
            const auto& [coarse, fine] = baked.bitmaps;
            drawings[baked.source_hash] = {
                baked, {data.substr(coarse.offset, coarse.size), data.substr(fine.offset, fine.size)}};
        }
    } catch (const std::exception&) {
        // An offset beyond the end of the pack also lands here, because substr throws.
        return {};  // Missing or damaged: everything is drawn anew.
    }
    return drawings;
}

std::vector<SpriteSource> SpritesOfAllSkins(const PictureMarkup& markup) {
    std::vector<std::vector<SpriteSource>> skins(markup.SkinCount());
    // Each call writes only its own slot, so no lock is needed and the order of the skins stays
    // fixed.
    InParallel(skins.size(), [&](std::size_t i) { skins[i] = SplitIntoSprites(markup.Expand(i)); });
    std::vector<SpriteSource> sprites;
    std::set<std::string> names;
    for (std::vector<SpriteSource>& skin : skins) {
        for (SpriteSource& sprite : skin) {
            // Names must be unique across all skins of the picture, not just within one.
            if (!names.insert(sprite.name).second)
                sprite.place.Fail(fmt::format("'{}' is drawn twice", sprite.name));
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

void DrawMissing(const std::vector<SpriteSource>& sprites, Drawings& drawings) {
    std::vector<std::pair<const SpriteSource*, Drawing*>> missing;
    for (const SpriteSource& sprite : sprites) {
        // The empty entry goes in at once, so a second sprite with the same source is not queued
        // again. Map entries stay where they are, which keeps the pointers in `missing` valid as
        // more are added.
        const auto [entry, is_new] = drawings.try_emplace(HashOf(sprite));
        if (is_new) missing.emplace_back(&sprite, &entry->second);
    }
    InParallel(missing.size(), [&](std::size_t i) { *missing[i].second = Draw(*missing[i].first); });
}

void BakePicture(const PictureMarkup& markup, const std::string& name, const fs::path& list,
                 const fs::path& pack) {
    const std::vector<SpriteSource> sprites = SpritesOfAllSkins(markup);
    Drawings drawings = EarlierDrawings(list, pack);
    // A sprite that cannot be drawn throws before either file is touched, so the earlier pack and
    // list remain for the next bake to reuse.
    DrawMissing(sprites, drawings);

    std::string packed;
    // The keys point into the strings in `drawings`, which must stay unchanged while this map is
    // in use.
    std::unordered_map<std::string_view, std::uint32_t> offsets;
    std::vector<IndexedSprite> listed;
    for (const SpriteSource& sprite : sprites) {
        const Drawing& drawing = drawings.at(HashOf(sprite));
        // The borders come from the sprite and not from the drawing, which several sprites may
        // share.
        BakedSprite baked{drawing.baked.bounds, sprite.border_min, sprite.border_max, drawing.baked.bitmaps,
                          HashOf(sprite)};
        for (std::size_t i = 0; i < drawing.data.size(); ++i) {
            // Equal data is stored once. If the first sprite has 100 coarse and 300 fine bytes,
            // they land at 0 and 100; another sprite with the same drawing gets those offsets too,
            // and the pack stays at 400 bytes.
            const auto [entry, is_new] = offsets.try_emplace(drawing.data[i], packed.size());
            if (is_new) packed += drawing.data[i];
            baked.bitmaps[i].offset = entry->second;
            baked.bitmaps[i].size = drawing.data[i].size();
        }
        listed.push_back({name + "/" + sprite.name, baked});
    }
    // An interrupted bake must not leave the old list beside the new pack.
    fs::remove(list);
    WriteFile(pack, packed);
    WriteSpriteIndex(list, listed);
}

void AddPictureJob(Bakery& bakery, const fs::path& file) {
    const std::string name = file.lexically_relative(bakery.assets / "art").replace_extension();
    const fs::path pack = bakery.baked / PackOf(name + "/");
    const fs::path list = fs::path(pack).replace_extension(SPRITE_LIST_EXTENSION);
    PictureMarkup markup(bakery.assets, file);
    Fingerprint inputs = Fingerprint().Add(REVISION);
    // The sources must be read before the job below moves `markup` away.
    for (const fs::path& source : markup.Sources()) inputs.AddFile(source);
    bakery.Add(
        {{pack, list}, inputs, [=, markup = std::move(markup)] { BakePicture(markup, name, list, pack); }});
}

}  // namespace

void AddPictureJobs(Bakery& bakery) {
    // Files that are only for including draw nothing of their own, and every picture includes common.svg.
    for (const fs::path& file : FilesBelow(bakery.assets / "art", ".svg")) {
        const bool included =
            file.filename().native().starts_with('_') || file == bakery.assets / "art/common.svg";
        if (!included) bakery.Try([&] { AddPictureJob(bakery, file); });
    }
}

void AddSpriteIndexJob(Bakery& bakery) {
    std::vector<fs::path> lists = FilesBelow(bakery.baked / "art", SPRITE_LIST_EXTENSION);
    // Lists of deleted pictures may still lie in the folder, since leftovers are removed only
    // after the index is baked.
    std::erase_if(lists, [&](const fs::path& list) { return !bakery.Makes(list); });
    Fingerprint inputs;
    for (const fs::path& list : lists) inputs.AddFile(list);
    const fs::path index = bakery.baked / SPRITE_INDEX_FILE;
    bakery.Add({{index}, inputs, [=] {
                    std::vector<IndexedSprite> sprites;
                    for (const fs::path& list : lists)
                        std::ranges::move(ReadSpriteIndex(list), std::back_inserter(sprites));
                    std::ranges::sort(sprites, {}, &IndexedSprite::name);
                    WriteSpriteIndex(index, sprites);
                }});
}

}  // namespace bm
