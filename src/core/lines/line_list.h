#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include "core/lines/line.h"

namespace sorvanta {

class UserPrompt;

// An ordered list of lines that holds millions of them: lines are added at the
// tail and removed at the head in O(1), in blocks of kBlockLines so a growing
// list never moves the lines it holds. Iterators are random access (O(1)).
// Not thread-safe: one thread at a time.
class LineList {
public:
    static constexpr std::size_t kBlockShift = 14;
    static constexpr std::size_t kBlockLines = std::size_t{1} << kBlockShift;

    LineList() = default;
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;
    LineList(LineList&& other) noexcept { moveFrom(other); }
    LineList& operator=(LineList&& other) noexcept {
        if (this != &other) moveFrom(other);
        return *this;
    }

    std::int64_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Adds a line at the tail. On allocation failure shows "Out of memory." through
    // `prompt` (when given), leaves the list unchanged and returns false.
    bool append(const Line& line, UserPrompt* prompt = nullptr);
    // Adds `n` lines at the tail, in order. On allocation failure shows "Out of
    // memory." (when `prompt` is given) and returns false; the lines that fitted in
    // the blocks held stay appended.
    bool append(const Line* lines, std::size_t n, UserPrompt* prompt = nullptr);
    // Removes the head line (no-op on an empty list).
    void popFront();
    // REQUIRES: the list is not empty.
    const Line& front() const { return blocks_.front()[first_]; }
    const Line& back() const { return blocks_.back()[end_ - 1]; }
    void clear();
    // Takes over all of `other`'s lines; `other` is left empty.
    void moveFrom(LineList& other) noexcept;
    // Moves every line of `other` to the tail of this list (a move when this list
    // is empty); `other` is left empty. On allocation failure shows "Out of
    // memory." (when `prompt` is given) and returns false; the lines that fitted
    // stay appended.
    bool appendAll(LineList& other, UserPrompt* prompt = nullptr);
    // Clears this list and appends every line of `other` (stops at an allocation failure).
    bool copyFrom(const LineList& other, UserPrompt* prompt = nullptr);
    // Sorts ascending in the order of lines (O(n log n)).
    void sort();
    // If the head line has the same main numbers as `line`, removes it and returns true.
    bool takeIfFirst(const Line& line);
    // Inserts `line` at its place in a sorted list; false (no change) for an equal
    // line already present, or on allocation failure ("Out of memory.").
    bool insertSorted(const Line& line, UserPrompt* prompt = nullptr);

    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Line;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Line*, Line*>;
        using reference = std::conditional_t<Const, const Line&, Line&>;
        using ListPtr = std::conditional_t<Const, const LineList*, LineList*>;

        Iter() = default;
        Iter(ListPtr list, std::size_t offset) : list_(list), offset_(offset) {}
        operator Iter<true>() const { return Iter<true>(list_, offset_); }

        reference operator*() const {
            return list_->blocks_[offset_ >> kBlockShift][offset_ & (kBlockLines - 1)];
        }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        Iter& operator++() {
            ++offset_;
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++offset_;
            return t;
        }
        Iter& operator--() {
            --offset_;
            return *this;
        }
        Iter operator--(int) {
            Iter t = *this;
            --offset_;
            return t;
        }
        Iter& operator+=(difference_type n) {
            offset_ += static_cast<std::size_t>(n);
            return *this;
        }
        Iter& operator-=(difference_type n) {
            offset_ -= static_cast<std::size_t>(n);
            return *this;
        }
        friend Iter operator+(Iter a, difference_type n) { return a += n; }
        friend Iter operator+(difference_type n, Iter a) { return a += n; }
        friend Iter operator-(Iter a, difference_type n) { return a -= n; }
        friend difference_type operator-(const Iter& a, const Iter& b) {
            return static_cast<difference_type>(a.offset_) -
                   static_cast<difference_type>(b.offset_);
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.offset_ == b.offset_; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.offset_ <=> b.offset_; }

    private:
        friend class LineList;
        ListPtr list_ = nullptr;
        std::size_t offset_ = 0;  // from index 0 of the first block
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    iterator begin() { return {this, first_}; }
    iterator end() { return {this, first_ + static_cast<std::size_t>(count_)}; }
    const_iterator begin() const { return {this, first_}; }
    const_iterator end() const { return {this, first_ + static_cast<std::size_t>(count_)}; }

    // Backward walks, from the last line to the first.
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    // Exchanges the lines under two iterators.
    static void swap(iterator a, iterator b) { std::swap(*a, *b); }

    // Every line, in order, copied into a vector (for algorithms that need random access).
    std::vector<Line> toVector() const;
    // Replaces the contents with `lines`. False (list unchanged) on allocation failure.
    bool assign(const std::vector<Line>& lines, UserPrompt* prompt = nullptr);

private:
    // Blocks of freed lists are kept for reuse (up to a few megabytes), so that a
    // list built again does not fault in fresh memory.
    struct BlockRelease {
        void operator()(Line* block) const noexcept;
    };
    using Block = std::unique_ptr<Line[], BlockRelease>;
    static Block newBlock();
    std::deque<Block> blocks_;
    std::size_t first_ = 0;  // index of the head line in the first block
    std::size_t end_ = 0;    // one past the last line in the last block
    std::int64_t count_ = 0;
};

}  // namespace sorvanta
