#pragma once
// The stored coin balance on a text label. It reads the balance when the scene
// starts it and each time it is enabled, not while it stays up: a label on a
// panel shows the balance as it stood when the panel came up.
#include "platform/scene/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace zorbel {

class Text;

class CurrencyLabel : public Behaviour {
public:
    Ref<Text> currencyLabel;

    /// Shows the balance; without a CurrencyStorage the label keeps what it says.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }
};

}  // namespace zorbel
