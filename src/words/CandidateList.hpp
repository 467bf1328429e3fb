#pragma once
// The candidate base words that the last lookup tried, in the order it tried
// them. A lookup on a miss records a few dozen of them, so they go into one
// reused byte buffer instead of one string each: after the first calls a
// lookup allocates nothing. Items are views, valid until the next lookup.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class CandidateList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        Iterator(const CandidateList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        Iterator& operator++() { ++index_; return *this; }
        Iterator operator++(int) { Iterator old = *this; ++index_; return old; }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const CandidateList* list_;
        std::size_t index_;
    };

    void Clear() { bytes_.clear(); ends_.clear(); }
    void Add(std::string_view text) { bytes_.append(text); ends_.push_back(static_cast<std::uint32_t>(bytes_.size())); }
    std::size_t Count() const { return ends_.size(); }
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(begin, ends_[i] - begin);
    }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, ends_.size()); }
    /// The items as strings, for a caller that keeps them past the next lookup.
    std::vector<std::string> ToVector() const { std::vector<std::string> v; v.reserve(Count()); for (std::string_view s : *this) v.emplace_back(s); return v; }

private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace zorbel
