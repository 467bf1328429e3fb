#pragma once
// The player's coin balance, kept across runs under "inGameCurrency". It is
// not the coins in the seats' chests: those follow the game and are never
// stored. Every change is written and flushed at once.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class CurrencyStorage : public Behaviour {
public:
    static constexpr const char* currencyPPKey = "inGameCurrency";

    static void AddCurrency(int amount);
    static int GetCurrentAmount();
    static bool HasInstance();
    /// The current world's instance, or none.
    static CurrencyStorage* Instance();

    int currency = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Save();
};

}  // namespace zorbel
