#pragma once
#include "platform/scene/Service.hpp"
#include "platform/core/Color.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorbel {

/// The colours of the screen elements that belong to the current turn: one
/// set for the human and, for the computer seats, one common set or, when the
/// designer turns them on, a set per seat model. One instance in the main
/// scene; the elements read it through the static operations.
class UIColors : public Service<UIColors> {
public:
    /// What one screen element takes for one seat; every colour starts white.
    struct ColorSet {
        Color mainColor{1, 1, 1, 1};
        Color shadowColor{1, 1, 1, 1};
        Color bgFillColor{1, 1, 1, 1};
        Color fillColor{1, 1, 1, 1};
        Color textColor{1, 1, 1, 1};
    };

    /// The designer-set values, read and checked whole before they take effect.
    struct Values {
        ColorSet player;
        ColorSet ai;
        bool useFixedColorSets = false;
        std::vector<ColorSet> aiColorSets;
        /// The sets told apart under the common colour-vision deficiencies, used while the player's
        /// colour-safe switch is on; absent, the sets above serve then too.
        std::shared_ptr<const Values> colourSafe;
    };

    ~UIColors() override;

    Color mainColor{1, 1, 1, 1};
    Color shadowColor{1, 1, 1, 1};
    Color bgFillColor{1, 1, 1, 1};
    Color fillColor{1, 1, 1, 1};
    Color textColor{1, 1, 1, 1};
    Color aiMainColor{1, 1, 1, 1};
    Color aiShadowColor{1, 1, 1, 1};
    Color aiFillColor{1, 1, 1, 1};
    Color aibgFillColor{1, 1, 1, 1};
    Color aiTextColor{1, 1, 1, 1};
    bool useFixedColorSets = false;
    std::vector<ColorSet> aiColorSets;
    std::shared_ptr<const Values> colourSafe;

    /// The human's colours; an all-white set when there is no instance.
    static ColorSet GetDefault();
    /// The set of a computer seat: its model's own set when those are on and the index names
    /// one, else the common computer set. An all-white set when there is no instance.
    static ColorSet GetAiColorSet(int colorSetIndex);

    /// Reads {"mainColor", "shadowColor", "bgFillColor", "fillColor", "textColor", the same five
    /// prefixed "ai" ("aibgFillColor" written so), "useFixedColorSets": bool (false),
    /// "aiColorSets": [{the first five}, ...] ([]), "colourSafe": {all of these again but
    /// "colourSafe"} (absent)}. The ten colours are required, each in the
    /// formats PlayerColors::ReadColor takes. Throws LayoutError.
    static Values Read(const nlohmann::json& object, const std::string& file, const std::string& path = "");
    void SetValues(const Values& values);
};

}  // namespace zorbel
