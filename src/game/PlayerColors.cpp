/*
 * Holds the participants' colours and models and reads them from designer JSON. Read builds a
 * complete Values or throws, so a bad file changes nothing; SetValues then copies the result into
 * the instance. The static getters work from that instance and fall back to empty results when
 * there is none. Colours go through ReadColor and models through the caller's lookup, both
 * reporting errors with the full field path.
 */
#include "game/PlayerColors.hpp"

#include "platform/scene/World.hpp"

#include "game/ListShuffle.hpp"
#include "platform/core/Log.hpp"

#include <cctype>

namespace zorbel {

PlayerColors::~PlayerColors() = default;

void PlayerColors::SetValues(const Values& values) {
    playerColor = values.playerColor;
    aiColors = values.aiColors;
    playerModel = values.playerModel;
    enemyModels = values.enemyModels;
}

Prefab PlayerColors::GetPlayerModel() {
    const PlayerColors* instance = Instance();
    if (!instance) {
        Log::Warning("No player colours in the scene; the player has no model");
        return {};
    }
    return instance->playerModel;
}

std::vector<Prefab> PlayerColors::GetRandomEnemyModels() {
    const PlayerColors* instance = Instance();
    if (!instance) return {};
    // A copy, because Shuffle reorders in place and the instance must keep the designer's order.
    std::vector<Prefab> models = instance->enemyModels;
    Shuffle(models);
    return models;
}

std::vector<PlayerColors::PlayerColor> PlayerColors::GetRandomColors() {
    const PlayerColors* instance = Instance();
    if (!instance) return {};
    std::vector<PlayerColor> colors = instance->aiColors;
    Shuffle(colors);
    return colors;
}

namespace {

// Gives 0 to 15 for a hex digit of either case, so 'b' and 'B' are both 11, and -1 for any other
// character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (l >= 'a' && l <= 'f') return l - 'a' + 10;
    return -1;
}

const char* kColorFormats = "a colour: \"#RRGGBB\", \"#RRGGBBAA\", or [r, g, b] or [r, g, b, a] from 0 to 1";

PlayerColors::PlayerColor ReadPlayerColor(const nlohmann::json& value, const std::string& file,
                                          const std::string& path) {
    LayoutReader r(value, file, path);
    PlayerColors::PlayerColor c;
    for (const char* field : {"baseColor", "shadowColor"}) {
        // The colour is read from the JSON value directly, not through the reader, so the field is
        // marked here or Finish() would refuse it.
        r.Skip(field);
        // Tested before at(), which would otherwise throw the JSON library's own exception instead
        // of a LayoutError with the path.
        if (!r.Has(field)) r.Fail(field, std::string(kColorFormats) + " (the field is missing)");
        (std::string(field) == "baseColor" ? c.baseColor : c.shadowColor) =
            PlayerColors::ReadColor(value.at(field), file, r.PathOf(field));
    }
    r.Finish();
    return c;
}

Prefab ReadModel(const nlohmann::json& value, const std::string& file, const std::string& path,
                 const PlayerColors::ModelLookup& models) {
    const std::string name = LayoutReader::AsString(value, file, path);
    // An empty lookup function counts as finding nothing, so every name is then refused with a
    // LayoutError.
    std::optional<Prefab> found = models ? models(name) : std::nullopt;
    if (!found || !found->valid())
        throw LayoutError(file, path, "the name of a character model, got \"" + name + "\", which is not one");
    return *found;
}

}  // namespace

glm::vec4 PlayerColors::ReadColor(const nlohmann::json& value, const std::string& file, const std::string& path) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, which is what the seven-character form without an alpha pair
            // keeps.
            float channels[4] = {0, 0, 0, 1};
            bool ok = true;
            // One pass per pair of digits after the '#': three for 7 characters, four for 9.
            // "#FF8000" gives 255, 128 and 0, that is 1, about 0.5 and 0, with alpha 1.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                const int hi = HexDigit(s[1 + i * 2]);
                const int lo = HexDigit(s[2 + i * 2]);
                if (hi < 0 || lo < 0) ok = false;
                // With a bad digit this number is meaningless, but ok is already false and the
                // channels are dropped.
                channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {channels[0], channels[1], channels[2], channels[3]};
        }
        throw LayoutError(file, path, std::string(kColorFormats) + ", got \"" + s + "\"");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // All ones, so a three-element array leaves alpha at 1.
        glm::vec4 c{1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            c[static_cast<int>(i)] = LayoutReader::AsFloat(value[i], file, at);
            // Both ends are allowed. The error path carries the element's index, for example
            // "baseColor[2]" for a bad blue value.
            if (c[static_cast<int>(i)] < 0.0f || c[static_cast<int>(i)] > 1.0f)
                throw LayoutError(file, at, "a colour channel from 0 to 1");
        }
        return c;
    }
    throw LayoutError(file, path, kColorFormats);
}

PlayerColors::Values PlayerColors::Read(const nlohmann::json& object, const std::string& file,
                                        const ModelLookup& models, const std::string& path) {
    LayoutReader r(object, file, path);
    Values v;
    // As with the colour fields, the value is handed to a helper outside the reader, so it is
    // marked as read and its presence is checked by hand.
    r.Skip("playerColor");
    if (!r.Has("playerColor")) r.Fail("playerColor", "the player's baseColor and shadowColor (the field is missing)");
    v.playerColor = ReadPlayerColor(object.at("playerColor"), file, r.PathOf("playerColor"));

    const nlohmann::json& ai = r.Array("aiColors");
    if (ai.empty()) r.Fail("aiColors", "at least one colour pair for the computer opponents");
    for (std::size_t i = 0; i < ai.size(); ++i) v.aiColors.push_back(ReadPlayerColor(ai[i], file, r.PathOf("aiColors", i)));

    r.Skip("playerModel");
    if (!r.Has("playerModel")) r.Fail("playerModel", "the name of the player's character model (the field is missing)");
    v.playerModel = ReadModel(object.at("playerModel"), file, r.PathOf("playerModel"), models);

    const nlohmann::json& enemies = r.Array("enemyModels");
    // Opponents take the models in turn; with none there is nothing to seat them as.
    if (enemies.empty()) r.Fail("enemyModels", "at least one character model for the computer opponents");
    for (std::size_t i = 0; i < enemies.size(); ++i)
        v.enemyModels.push_back(ReadModel(enemies[i], file, r.PathOf("enemyModels", i), models));
    // Must come after every field has been read or skipped, since it refuses whatever is still
    // unasked for.
    r.Finish();
    return v;
}

}  // namespace zorbel
