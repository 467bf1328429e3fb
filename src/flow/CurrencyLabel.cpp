/*
 * Copies the coin balance into a text label, doing nothing while the storage or label is missing.
 */
#include "flow/CurrencyLabel.hpp"

#include "flow/CurrencyStorage.hpp"
#include "platform/ui/Text.hpp"

#include <string>

namespace zorbel {

void CurrencyLabel::Refresh() {
    if (!CurrencyStorage::HasInstance() || !currencyLabel) return;
    currencyLabel->SetText(std::to_string(CurrencyStorage::GetCurrentAmount()));
}

}  // namespace zorbel
