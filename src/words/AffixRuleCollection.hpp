#pragma once
// The prefix or the suffix rules of a dictionary by name, over a standard hash
// table (InnerHash). Adding a name twice is an error. Walking it follows the
// table's own order, not file order; lookups treat that order as given, so the
// answers never depend on it, only the order of tried candidates does.
// A synchronized view shares the table and takes its lock around every call;
// the dictionary itself only ever reads its tables from one thread.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "words/AffixRule.hpp"
#include "words/DuplicateKeyError.hpp"

namespace zorbel {

class AffixRuleCollection {
public:
    using HashCodeProvider = std::function<std::size_t(const std::string&)>;
    using Comparer = std::function<bool(const std::string&, const std::string&)>;
    using Table = std::unordered_map<std::string, AffixRule, HashCodeProvider, Comparer>;
    using Entry = Table::value_type;

    /// Yields each rule's key, value and key-value entry in the table's order.
    class AffixRuleEnumerator {
    public:
        explicit AffixRuleEnumerator(const Table& table) : table_(&table) {}
        bool MoveNext() { if (!started_) { started_ = true; it_ = table_->begin(); } else if (it_ != table_->end()) ++it_; return it_ != table_->end(); }
        void Reset() { started_ = false; }
        const Entry& Current() const { return *it_; }
        const Entry& EntryValue() const { return *it_; }
        const std::string& Key() const { return it_->first; }
        const AffixRule& Value() const { return it_->second; }

    private:
        const Table* table_;
        Table::const_iterator it_{};
        bool started_ = false;
    };

    AffixRuleCollection() : AffixRuleCollection(0) {}
    explicit AffixRuleCollection(std::size_t capacity) : AffixRuleCollection(capacity, 1.0f) {}
    AffixRuleCollection(std::size_t capacity, float loadFactor)
        : AffixRuleCollection(capacity, loadFactor, std::hash<std::string>{}, std::equal_to<std::string>{}) {}
    AffixRuleCollection(std::size_t capacity, float loadFactor, HashCodeProvider hash, Comparer comparer)
        : table_(std::make_shared<Table>(capacity, std::move(hash), std::move(comparer))) { table_->max_load_factor(loadFactor); }
    explicit AffixRuleCollection(const Table& table) : table_(std::make_shared<Table>(table)) {}
    AffixRuleCollection(const AffixRuleCollection& other) : table_(std::make_shared<Table>(*other.table_)) {}
    AffixRuleCollection& operator=(const AffixRuleCollection& other) { if (this != &other) { auto l = Lock(); *table_ = *other.table_; } return *this; }
    AffixRuleCollection(AffixRuleCollection&&) noexcept = default;
    AffixRuleCollection& operator=(AffixRuleCollection&&) noexcept = default;

    /// Adds the rule under the name; throws DuplicateKeyError when the name is there already.
    AffixRule& Add(const std::string& name, AffixRule rule) { auto l = Lock(); auto [it, added] = table_->try_emplace(name, std::move(rule)); if (!added) throw DuplicateKeyError(name); return it->second; }
    void Remove(const std::string& name) { auto l = Lock(); table_->erase(name); }
    bool Contains(const std::string& name) const { auto l = Lock(); return table_->count(name) > 0; }
    bool ContainsKey(const std::string& name) const { return Contains(name); }
    bool ContainsValue(const AffixRule& rule) const { auto l = Lock(); for (const auto& [k, v] : *table_) if (v == rule) return true; return false; }
    /// The rule of the name, or nullptr.
    const AffixRule* Get(const std::string& name) const { auto l = Lock(); auto it = table_->find(name); return it == table_->end() ? nullptr : &it->second; }
    AffixRule* Get(const std::string& name) { auto l = Lock(); auto it = table_->find(name); return it == table_->end() ? nullptr : &it->second; }
    /// Adds or replaces the rule of the name.
    void Set(const std::string& name, AffixRule rule) { auto l = Lock(); table_->insert_or_assign(name, std::move(rule)); }
    std::vector<std::string> Keys() const { auto l = Lock(); std::vector<std::string> k; for (const auto& e : *table_) k.push_back(e.first); return k; }
    std::vector<const AffixRule*> Values() const { auto l = Lock(); std::vector<const AffixRule*> v; for (const auto& e : *table_) v.push_back(&e.second); return v; }
    std::size_t Count() const { auto l = Lock(); return table_->size(); }
    void Clear() { auto l = Lock(); table_->clear(); }
    /// Copies the key-value entries into `array` from `arrayIndex` on; the array must have room.
    void CopyTo(std::span<std::pair<std::string, AffixRule>> array, std::size_t arrayIndex) const { auto l = Lock(); std::copy(table_->begin(), table_->end(), array.begin() + arrayIndex); }
    /// A new collection over a copy of the table.
    AffixRuleCollection Clone() const { auto l = Lock(); return AffixRuleCollection(*table_); }
    /// A view of the same table that locks SyncRoot around every call.
    static AffixRuleCollection Synchronized(const AffixRuleCollection& collection) { return AffixRuleCollection(collection.table_, collection.root_, true); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return synchronized_; }
    std::recursive_mutex& SyncRoot() const { return *root_; }
    const Table& InnerHash() const { return *table_; }
    Table& InnerHash() { return *table_; }
    AffixRuleEnumerator GetEnumerator() const { return AffixRuleEnumerator(*table_); }

    Table::const_iterator begin() const { return table_->begin(); }
    Table::const_iterator end() const { return table_->end(); }

private:
    AffixRuleCollection(std::shared_ptr<Table> table, std::shared_ptr<std::recursive_mutex> root, bool synchronized)
        : table_(std::move(table)), root_(std::move(root)), synchronized_(synchronized) {}
    std::unique_lock<std::recursive_mutex> Lock() const { return synchronized_ ? std::unique_lock(*root_) : std::unique_lock(*root_, std::defer_lock); }

    std::shared_ptr<Table> table_;
    std::shared_ptr<std::recursive_mutex> root_ = std::make_shared<std::recursive_mutex>();
    bool synchronized_ = false;
};

using AffixRuleEnumerator = AffixRuleCollection::AffixRuleEnumerator;

}  // namespace zorbel
