#pragma once
// A bracket screen on the headless engine, as the main scene lays it out but
// with every part the tests look at in reach: the screen, its background, the
// row holder, the caption and the continue button, and a row template whose
// rows grey out their name and strike themselves through when out.
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"

#include <vector>

namespace zorbel::testing {

/// The optional parts of the screen that a test may leave out.
struct BracketScreenParts {
    bool bg = true;
    bool continueButton = true;
};

struct BracketScreen {
    BracketScreen(World& w, Transform* parent, BracketScreenParts parts = {}) {
        // Built as a scene is, so the screen wakes with its parts in place and takes the background's alpha.
        World::BuildScope scope(w);
        GameObject& root = w.CreateObject("LookingForOpponents", parent);
        screen = &root.AddComponent<LookingForOpponents>();
        if (parts.bg) {
            bg = &w.CreateObject("Background", &root.transform()).AddComponent<Image>();
            bg->SetColor({0, 0, 0, 0.8f});
            screen->bg = bg;
        }
        GameObject& container = w.CreateObject("Container", &root.transform());
        screen->container = container.transform();
        caption = &w.CreateObject("Caption", &container.transform()).AddComponent<Text>();
        screen->label = caption;
        rows = &w.CreateObject("Rows", &container.transform()).transform();
        screen->rowHolder = rows;
        screen->roundWonContainer = w.CreateObject("RoundWon", &container.transform());
        if (parts.continueButton) {
            GameObject& button = w.CreateObject("Continue", &container.transform());
            continueButton = &button.AddComponent<Button>();
            Ref<LookingForOpponents> s(*screen);
            continueButton->onClick.Subscribe(button.token(), [s] { if (s) s->Continue(); });
            screen->continueButton = button;
        }
        screen->rowTemplate = Prefab("Row", [](World& rw, Transform* p) -> GameObject& {
            GameObject& o = rw.CreateObject("Row", p);
            auto& row = o.AddComponent<LookingForOpponentsRow>();
            auto text = [&](const char* name, Transform& under) {
                return &rw.CreateObject(name, &under).AddComponent<Text>();
            };
            row.rankLabel = text("Rank", o.transform());
            row.nameLabel = text("Name", o.transform());
            row.flag = rw.CreateObject("Flag", &o.transform()).AddComponent<Image>();
            GameObject& score = rw.CreateObject("Score", &o.transform());
            row.scoreContainer = score;
            row.score = text("Value", score.transform());
            row.border = rw.CreateObject("Border", &o.transform()).AddComponent<Image>();
            row.lossIndicator = rw.CreateObject("Lost", &o.transform());
            row.strikeThrough = rw.CreateObject("Strike", &row.lossIndicator->transform()).AddComponent<Image>();
            row.lossGfx = {Ref<Graphic>(*row.nameLabel)};
            row.playerColor = {1, 1, 0, 1};
            return o;
        });
    }

    /// The rows under the holder, in screen order, leaving out those already on their way out.
    std::vector<LookingForOpponentsRow*> Rows() const {
        std::vector<LookingForOpponentsRow*> out;
        for (Transform* t : rows->children())
            if (!t->gameObject().destroyQueued()) out.push_back(t->gameObject().GetComponent<LookingForOpponentsRow>());
        return out;
    }

    LookingForOpponents* screen = nullptr;
    Image* bg = nullptr;
    Text* caption = nullptr;
    Transform* rows = nullptr;
    Button* continueButton = nullptr;
};

}  // namespace zorbel::testing
