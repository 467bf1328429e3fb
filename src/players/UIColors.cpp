/*
 * Reads the designers' colour sets from JSON, keeps them on the scene's instance and hands out the
 * right one on request. Read builds a complete Values and throws before anything is changed;
 * SetValues then copies it into the instance's fields. The two static getters first ask SafeSets
 * whether the colour-safe values apply and otherwise use the instance's own fields. They return
 * copies, so a later SetValues does not alter a set already handed out.
 */
#include "players/UIColors.hpp"

#include "platform/scene/World.hpp"

#include "game/LayoutReader.hpp"
#include "game/PlayerColors.hpp"
#include "flow/SettingsManager.hpp"
#include "platform/core/Log.hpp"

namespace zorbel {

UIColors::~UIColors() = default;

// The colour-safe values are shared, not copied: the pointer is to const data, so both holders can
// keep it.
void UIColors::SetValues(const Values& values) {
    mainColor = values.player.mainColor;
    shadowColor = values.player.shadowColor;
    bgFillColor = values.player.bgFillColor;
    fillColor = values.player.fillColor;
    textColor = values.player.textColor;
    aiMainColor = values.ai.mainColor;
    aiShadowColor = values.ai.shadowColor;
    aiFillColor = values.ai.fillColor;
    aibgFillColor = values.ai.bgFillColor;
    aiTextColor = values.ai.textColor;
    useFixedColorSets = values.useFixedColorSets;
    aiColorSets = values.aiColorSets;
    colourSafe = values.colourSafe;
}

namespace {

// The colour-safe sets while the player has them on and the designers gave them.
const UIColors::Values* SafeSets(const UIColors& colours) {
    // The player's setting is asked for on each call, so a change shows at the next request for a
    // set.
    if (!colours.colourSafe || !SettingsManager::Get(colours.world().store(), SettingsManager::Access::ColourSafe))
        return nullptr;
    return colours.colourSafe.get();
}

}  // namespace

UIColors::ColorSet UIColors::GetDefault() {
    const UIColors* instance = Instance();
    if (!instance) {
        Log::Warning("No colour sets in the scene; the turn's elements turn white");
        return {};
    }
    if (const Values* safe = SafeSets(*instance)) return safe->player;
    return {instance->mainColor, instance->shadowColor, instance->bgFillColor, instance->fillColor,
            instance->textColor};
}

UIColors::ColorSet UIColors::GetAiColorSet(int colorSetIndex) {
    const UIColors* instance = Instance();
    if (!instance) {
        Log::Warning("No colour sets in the scene; the turn's elements turn white");
        return {};
    }
    if (const Values* safe = SafeSets(*instance)) {
        // The colour-safe values bring their own switch and list. With two safe sets, index 2
        // gives the common safe set, even if the ordinary list has a third one.
        if (colorSetIndex >= 0 && safe->useFixedColorSets && static_cast<std::size_t>(colorSetIndex) < safe->aiColorSets.size())
            return safe->aiColorSets[static_cast<std::size_t>(colorSetIndex)];
        return safe->ai;
    }
    const UIColors& c = *instance;
    if (colorSetIndex >= 0 && c.useFixedColorSets && static_cast<std::size_t>(colorSetIndex) < c.aiColorSets.size())
        return c.aiColorSets[static_cast<std::size_t>(colorSetIndex)];
    // The set is filled by position: main, shadow, background fill, fill, text. The class declares
    // aiFillColor before aibgFillColor, so copying that order here would swap the two.
    return {c.aiMainColor, c.aiShadowColor, c.aibgFillColor, c.aiFillColor, c.aiTextColor};
}

namespace {

Color RequiredColor(LayoutReader& r, const nlohmann::json& object, const std::string& field) {
    r.Skip(field);
    // Absence is reported through the reader, with the field's name, before at() could throw the
    // JSON library's own error.
    if (!r.Has(field)) r.Fail(field, "a colour (the field is missing)");
    return PlayerColors::ReadColor(object.at(field), r.file(), r.PathOf(field));
}

// The human's and the computer's sets are written with the field names of the set, once bare
// and once with the "ai" prefix; the designers' file keeps the odd "aibgFillColor".
UIColors::ColorSet ReadSet(LayoutReader& r, const nlohmann::json& object, bool ai) {
    UIColors::ColorSet s;
    s.mainColor = RequiredColor(r, object, ai ? "aiMainColor" : "mainColor");
    s.shadowColor = RequiredColor(r, object, ai ? "aiShadowColor" : "shadowColor");
    s.bgFillColor = RequiredColor(r, object, ai ? "aibgFillColor" : "bgFillColor");
    s.fillColor = RequiredColor(r, object, ai ? "aiFillColor" : "fillColor");
    s.textColor = RequiredColor(r, object, ai ? "aiTextColor" : "textColor");
    return s;
}

}  // namespace

UIColors::Values UIColors::Read(const nlohmann::json& object, const std::string& file, const std::string& path) {
    LayoutReader r(object, file, path);
    Values v;
    v.player = ReadSet(r, object, false);
    v.ai = ReadSet(r, object, true);
    v.useFixedColorSets = r.Bool("useFixedColorSets", false);
    if (r.Has("aiColorSets")) {
        const nlohmann::json& sets = r.Array("aiColorSets");
        for (std::size_t i = 0; i < sets.size(); ++i) {
            LayoutReader entry(sets[i], file, r.PathOf("aiColorSets", i));
            // These are computer sets, yet their fields are written with the bare names, hence
            // false.
            v.aiColorSets.push_back(ReadSet(entry, sets[i], false));
            entry.Finish();
        }
    }
    r.Skip("colourSafe");
    if (r.Has("colourSafe")) {
        // The recursive call below passes this field's path, which tells the inner read that it is
        // already inside colour-safe sets. Nesting stops at one level.
        if (path.ends_with("colourSafe")) r.Fail("colourSafe", "no colour-safe sets inside colour-safe sets");
        v.colourSafe = std::make_shared<const Values>(Read(object.at("colourSafe"), file, r.PathOf("colourSafe")));
    }
    r.Finish();
    return v;
}

}  // namespace zorbel
