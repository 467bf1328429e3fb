#pragma once
// The ordered, typed list behind AffixEntryCollection and PhoneticRuleCollection:
// insertion order is kept, every operation is one step over a std::vector.
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace zorbel {

template <class T>
class RuleList {
public:
    /// Walks the list: MoveNext steps onto the first item, so a walk is `while (e.MoveNext())`.
    class Enumerator {
    public:
        explicit Enumerator(const RuleList& list) : list_(&list) {}
        /// Steps to the next item; false past the last one.
        bool MoveNext() { return ++index_ < static_cast<std::ptrdiff_t>(list_->Count()); }
        /// Back to before the first item.
        void Reset() { index_ = -1; }
        /// The item MoveNext last stepped onto.
        const T& Current() const { return (*list_)[static_cast<std::size_t>(index_)]; }

    private:
        const RuleList* list_;
        std::ptrdiff_t index_ = -1;
    };

    RuleList() = default;
    explicit RuleList(std::span<const T> items) : items_(items.begin(), items.end()) {}

    /// Appends the item and returns its index.
    int Add(T item) { items_.push_back(std::move(item)); return static_cast<int>(items_.size()) - 1; }
    void AddRange(std::span<const T> items) { items_.insert(items_.end(), items.begin(), items.end()); }
    void AddRange(const RuleList& other) { AddRange(std::span<const T>(other.items_)); }
    void Insert(int index, T item) { items_.insert(items_.begin() + index, std::move(item)); }
    /// Removes the first item equal to `item`; nothing when there is none.
    void Remove(const T& item) { if (int i = IndexOf(item); i >= 0) items_.erase(items_.begin() + i); }
    void RemoveAt(int index) { items_.erase(items_.begin() + index); }
    /// The index of the first item equal to `item`, or -1.
    int IndexOf(const T& item) const { for (std::size_t i = 0; i < items_.size(); ++i) if (items_[i] == item) return static_cast<int>(i); return -1; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies the items into `array` from `arrayIndex` on; the array must have room.
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const { std::copy(items_.begin(), items_.end(), array.begin() + arrayIndex); }
    const T& operator[](std::size_t index) const { return items_[index]; }
    T& operator[](std::size_t index) { return items_[index]; }
    void Set(std::size_t index, T item) { items_[index] = std::move(item); }
    std::size_t Count() const { return items_.size(); }
    void Clear() { items_.clear(); }
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::vector<T> items_;
};

}  // namespace zorbel
