/*
 * Loads the coin balance from the store on waking and then works on the copy in memory, writing it
 * back after each addition. The static calls go through the service's instance; without one,
 * additions are dropped and the balance reads 0.
 */
#include "flow/CurrencyStorage.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <limits>

namespace zorbel {

void CurrencyStorage::Awake() {
    KeyValueStore& store = world().store();
    if (store.GetKind(currencyPPKey) == StoredKind::String)
        Log::Error("Stored coin balance is not a number (\"{0}\"); the balance reads 0 and the stored text is kept",
                   store.GetString(currencyPPKey));
    // Nothing is written here, so stored text that is not a number stays until the next
    // AddCurrency replaces it.
    currency = store.GetInt(currencyPPKey, 0);
    RegisterService();
}

void CurrencyStorage::AddCurrency(int amount) {
    CurrencyStorage* instance = Instance();
    if (!instance) return;
    // A balance that would run past the int range stops at its end rather than
    // wrapping into a negative (or huge) number of coins.
    const long long sum = static_cast<long long>(instance->currency) + amount;
    // A balance of 2147483647 plus 5 is 2147483652 in the wider type, and is stored as 2147483647.
    instance->currency = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
    instance->Save();
}

int CurrencyStorage::GetCurrentAmount() {
    const CurrencyStorage* instance = Instance();
    return instance ? instance->currency : 0;
}

bool CurrencyStorage::HasInstance() { return Instance() != nullptr; }

void CurrencyStorage::Save() {
    KeyValueStore& store = world().store();
    store.SetInt(currencyPPKey, currency);
    store.Save();
}

}  // namespace zorbel
