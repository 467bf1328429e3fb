#pragma once
// The player's coin balance, kept across runs under "inGameCurrency". It is
// not the coins in the seats' chests: those follow the game and are never
// stored. Every change is written and flushed at once.
#include "platform/scene/Service.hpp"

namespace zorbel {

class CurrencyStorage : public Service<CurrencyStorage> {
public:
    static constexpr const char* currencyPPKey = "inGameCurrency";

    static void AddCurrency(int amount);
    static int GetCurrentAmount();
    static bool HasInstance();

    int currency = 0;

protected:
    void Awake() override;

private:
    void Save();
};

}  // namespace zorbel
