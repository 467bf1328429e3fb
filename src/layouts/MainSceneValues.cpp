/*
 * Turns the main scene's JSON object into one value struct, and separately puts its name tables in
 * use. Read walks the object section by section: three sections are required, while the others,
 * when absent, leave the struct's defaults or empty optionals. Nothing app-wide has changed once
 * Read returns or throws, so a caller can read first and call ApplyNames only when it accepts the
 * result.
 */
#include "layouts/MainSceneValues.hpp"

#include "game/FakeFlags.hpp"
#include "game/FakeNames.hpp"
#include "game/LayoutReader.hpp"
#include "layouts/CharacterModels.hpp"

namespace zorbel {
namespace {

// The reference returned points into `object`, so it is good only as long as that JSON lives.
const nlohmann::json& Required(LayoutReader& r, const nlohmann::json& object, const std::string& field,
                               const std::string& what) {
    r.Skip(field);
    if (!r.Has(field)) r.Fail(field, what + " (the field is missing)");
    return object.at(field);
}

// The name loader replaces the world's tables as it checks them; reading a
// file must change nothing, so the tables it made are taken and the old ones put back.
void ReadNames(const nlohmann::json& object, const std::string& file, MainSceneValues& v) {
    // Plain `auto` takes copies here; references would follow the loader's changes and leave
    // nothing to restore.
    auto full = FakeNames::fakeNames();
    auto female = FakeNames::femaleNames();
    const int index = FakeNames::currentIndex();
    const int femaleIndex = FakeNames::currentFemaleIndex();
    auto restore = [&] {
        FakeNames::fakeNames() = full;
        FakeNames::femaleNames() = female;
        FakeNames::currentIndex() = index;
        FakeNames::currentFemaleIndex() = femaleIndex;
    };
    try {
        FakeNames::Load(object, file, "fakeNames");
    } catch (...) {
        restore();
        throw;
    }
    // Must come before restore(), which overwrites the tables just loaded.
    v.fakeNames = FakeNames::fakeNames();
    v.femaleNames = FakeNames::femaleNames();
    restore();
}

void ReadScreens(LayoutReader& top, MainSceneValues& v) {
    if (top.Has("uiManager")) {
        LayoutReader ui = top.Object("uiManager");
        // The present value is passed as the fallback, so the default (-600) is written only in
        // the struct.
        v.keyboardOffsecreenPosition = ui.Float("keyboardOffsecreenPosition", v.keyboardOffsecreenPosition);
        ui.Finish();
    }
    if (top.Has("levelLoader")) {
        LayoutReader loader = top.Object("levelLoader");
        v.useUILoader = loader.Bool("useUILoader", v.useUILoader);
        loader.Finish();
    }
}

}  // namespace

MainSceneValues MainSceneValues::Read(const nlohmann::json& object, const std::string& file) {
    LayoutReader top(object, file);
    MainSceneValues v;
    v.gameSettings = GameSettings::Read(Required(top, object, "gameSettings", "the game settings object"), file,
                                        "gameSettings");
    v.flags = FakeFlags::Read(Required(top, object, "fakeFlags", "the flags object"), file, "fakeFlags");
    v.playerColors = PlayerColors::Read(Required(top, object, "playerColors", "the colours and models object"),
                                        file, &CharacterModels::Find, "playerColors");
    top.Skip("uiColors");
    if (top.Has("uiColors")) v.uiColors = UIColors::Read(object.at("uiColors"), file, "uiColors");
    top.Skip("fakeNames");
    if (top.Has("fakeNames")) ReadNames(object.at("fakeNames"), file, v);
    ReadScreens(top, v);
    top.Finish();
    return v;
}

// An empty optional leaves its table as it is, but both indexes go back to -1 either way.
void MainSceneValues::ApplyNames() const {
    if (fakeNames) FakeNames::fakeNames() = *fakeNames;
    if (femaleNames) FakeNames::femaleNames() = *femaleNames;
    FakeNames::currentIndex() = -1;
    FakeNames::currentFemaleIndex() = -1;
}

}  // namespace zorbel
