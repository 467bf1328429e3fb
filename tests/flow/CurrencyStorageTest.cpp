/*
 * Checks the currency component's static interface against an in-memory store: adding, saving,
 * limits and unreadable values. Each test gives the world its store before it adds the component,
 * so that a prepared balance is there to be read.
 */
#include "flow/CurrencyStorage.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zorbel {
namespace {

TEST(CurrencyStorageTest, FreshInstallIsZeroAndEveryAddIsStoredAndFlushed) {
    MemoryStore store;
    World world;
    world.UseStore(store);
    EXPECT_FALSE(CurrencyStorage::HasInstance());
    auto& obj = world.CreateObject("currency");
    obj.AddComponent<CurrencyStorage>();
    EXPECT_TRUE(CurrencyStorage::HasInstance());
    EXPECT_EQ(CurrencyStorage::GetCurrentAmount(), 0);
    CurrencyStorage::AddCurrency(10);
    // Counted after the first add, so saves made until then do not matter; the second add must
    // save exactly once.
    const int flushes = store.SaveCount();
    CurrencyStorage::AddCurrency(25);
    EXPECT_EQ(store.GetInt(CurrencyStorage::currencyPPKey), 35);
    EXPECT_EQ(store.SaveCount(), flushes + 1);
    CurrencyStorage::AddCurrency(-5);
    EXPECT_EQ(CurrencyStorage::GetCurrentAmount(), 30);
    world.Destroy(obj);
    world.Step(0.1);
    EXPECT_FALSE(CurrencyStorage::HasInstance());
}

TEST(CurrencyStorageTest, ReadsTheStoredBalanceAndNeverWrapsPastTheIntRange) {
    MemoryStore store;
    // One below the maximum, so adding 5 would pass it by 4. Signed overflow is undefined in C++,
    // and the balance must stop at the maximum instead.
    store.SetInt(CurrencyStorage::currencyPPKey, std::numeric_limits<int>::max() - 1);
    World world;
    world.UseStore(store);
    world.CreateObject("currency").AddComponent<CurrencyStorage>();
    CurrencyStorage::AddCurrency(5);
    EXPECT_EQ(CurrencyStorage::GetCurrentAmount(), std::numeric_limits<int>::max());
}

TEST(CurrencyStorageTest, BalanceStoredAsTextIsReportedAndReadsZero) {
    MemoryStore store;
    store.SetString(CurrencyStorage::currencyPPKey, "lots");
    World world;
    world.UseStore(store);
    LogCapture capture;
    world.CreateObject("currency").AddComponent<CurrencyStorage>();
    EXPECT_EQ(CurrencyStorage::GetCurrentAmount(), 0);
    EXPECT_TRUE(capture.HasSubstring("not a number"));
    // Falling back to zero must not overwrite the stored text.
    EXPECT_EQ(store.GetString(CurrencyStorage::currencyPPKey), "lots");
}

}  // namespace
}  // namespace zorbel
