#pragma once
// The looks of the participants: the human's colours and model, and the pools
// of colours and models that computer opponents are dealt from. One instance
// in the main scene; the roster reads it through the static operations.
#include "game/LayoutReader.hpp"
#include "platform/scene/Service.hpp"
#include "platform/scene/Prefab.hpp"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class PlayerColors : public Service<PlayerColors> {
public:
    /// A seat's two colours, red, green, blue and alpha from 0 to 1.
    struct PlayerColor {
        glm::vec4 baseColor{1.0f};
        glm::vec4 shadowColor{1.0f};
    };

    /// The designer-set values, read and checked whole before they take effect.
    struct Values {
        PlayerColor playerColor;
        std::vector<PlayerColor> aiColors;
        Prefab playerModel;
        std::vector<Prefab> enemyModels;
    };

    /// Finds a character model template by the name a designer file gives; nullopt when unknown.
    using ModelLookup = std::function<std::optional<Prefab>(const std::string& name)>;

    ~PlayerColors() override;

    PlayerColor playerColor;
    std::vector<PlayerColor> aiColors;
    Prefab playerModel;
    std::vector<Prefab> enemyModels;

    /// The instance's playerModel; an empty template when there is no instance.
    static Prefab GetPlayerModel();
    /// A shuffled copy of enemyModels (the designer's list is unchanged); empty without an instance.
    static std::vector<Prefab> GetRandomEnemyModels();
    /// A shuffled copy of aiColors.
    static std::vector<PlayerColor> GetRandomColors();

    /// Reads {"playerColor": {...}, "aiColors": [...], "playerModel": "name", "enemyModels": [...]}.
    /// A colour is "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] from 0 to 1, as
    /// {"baseColor": ..., "shadowColor": ...}. The models are looked up by name; there must be
    /// a player model, at least one enemy model and at least one AI colour. Throws LayoutError.
    static Values Read(const nlohmann::json& object, const std::string& file, const ModelLookup& models,
                       const std::string& path = "");
    void SetValues(const Values& values);
    /// Reads one colour (the formats above), for other designer files that hold colours.
    static glm::vec4 ReadColor(const nlohmann::json& value, const std::string& file, const std::string& path);
};

}  // namespace zorbel
