/*
 * Stores lines in a deque of fixed-size blocks, filled at the tail and emptied at the head; first_
 * and end_ bound the used part of the outer blocks. Released blocks go to a pool from which
 * newBlock draws first, and a mutex guards it because lists on different threads share it. Slots
 * outside the used part may hold old lines and must not be read. Single-line append catches
 * allocation failures, and the bulk operations build on it.
 */
#include "core/lines/line_list.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#include "core/base/numbered_strings.h"
#include "core/base/user_prompt.h"

namespace sorvanta {

namespace {
void reportOutOfMemory(UserPrompt* prompt) {
    if (prompt) prompt->inform(numberedString(str::kOutOfMemory), MessageIcon::Error);
}
// Spare blocks, shared by every list of the process.
constexpr size_t kMaxSpareBlocks = 256;
std::mutex& spareMutex() {
    static auto* mutex = new std::mutex();  // never destroyed, like the spares
    return *mutex;
}
// Never destroyed, so lists that outlive static destruction can still give their
// blocks back; the blocks stay reachable from it.
std::vector<Line*>& spareBlocks() {
    static auto* spare = new std::vector<Line*>();
    return *spare;
}

}  // namespace

// push_back may itself run out of memory. The exception must not leave this noexcept function, so
// the block is then freed, like one beyond the limit.
void LineList::BlockRelease::operator()(Line* block) const noexcept {
    {
        std::lock_guard lock(spareMutex());
        auto& spare = spareBlocks();
        if (spare.size() < kMaxSpareBlocks) {
            try {
                spare.push_back(block);
                return;
            } catch (...) {
            }
        }
    }
    delete[] block;
}

LineList::Block LineList::newBlock() {
    {
        std::lock_guard lock(spareMutex());
        auto& spare = spareBlocks();
        if (!spare.empty()) {
            Block b(spare.back());
            spare.pop_back();
            return b;
        }
    }
    return Block(new Line[kBlockLines]);
}

bool LineList::append(const Line& line, UserPrompt* prompt) {
    if (blocks_.empty() || end_ == kBlockLines) {
        try {
            Block b = newBlock();
            blocks_.push_back(std::move(b));
        } catch (const std::bad_alloc&) {
            reportOutOfMemory(prompt);
            return false;
        }
        if (blocks_.size() == 1) first_ = 0;
        // Reached only once the block is in place, so a failed allocation leaves the list as it
        // was.
        end_ = 0;
    }
    blocks_.back()[end_++] = line;
    ++count_;
    return true;
}

bool LineList::append(const Line* lines, std::size_t n, UserPrompt* prompt) {
    while (n > 0) {
        if (blocks_.empty() || end_ == kBlockLines) {
            // The single append opens the block and stores one line; the rest is copied in runs.
            // With 4 free slots and n = 10, 4 lines are copied, 1 is appended and 5 are copied.
            if (!append(*lines, prompt)) return false;
            ++lines;
            --n;
            continue;
        }
        const std::size_t room = std::min(n, kBlockLines - end_);
        std::copy(lines, lines + room, blocks_.back().get() + end_);
        end_ += room;
        count_ += static_cast<std::int64_t>(room);
        lines += room;
        n -= room;
    }
    return true;
}

void LineList::popFront() {
    if (count_ == 0) return;
    ++first_;
    --count_;
    if (count_ == 0) {
        clear();
        return;
    }
    // Dropping a block shifts the base that iterator offsets count from, so iterators taken
    // earlier no longer point to the same lines.
    if (first_ == kBlockLines) {
        blocks_.pop_front();
        first_ = 0;
    }
}

void LineList::clear() {
    blocks_.clear();
    first_ = end_ = 0;
    count_ = 0;
}

void LineList::moveFrom(LineList& other) noexcept {
    if (this == &other) return;
    blocks_ = std::move(other.blocks_);
    first_ = other.first_;
    end_ = other.end_;
    count_ = other.count_;
    other.blocks_.clear();
    other.first_ = other.end_ = 0;
    other.count_ = 0;
}

bool LineList::appendAll(LineList& other, UserPrompt* prompt) {
    if (this == &other) return true;
    if (empty()) {
        moveFrom(other);
        return true;
    }
    // Block by block: a copy at memory speed.
    bool ok = true;
    const std::size_t blocks = other.blocks_.size();
    for (std::size_t b = 0; b < blocks && ok; ++b) {
        // Only the outer blocks can be partly used: with 3 blocks, first_ = 100 and end_ = 50, the
        // ranges are 100 to 16384, 0 to 16384 and 0 to 50.
        const std::size_t from = b == 0 ? other.first_ : 0;
        const std::size_t to = b + 1 == blocks ? other.end_ : kBlockLines;
        ok = append(other.blocks_[b].get() + from, to - from, prompt);
    }
    other.clear();
    return ok;
}

bool LineList::copyFrom(const LineList& other, UserPrompt* prompt) {
    if (this == &other) return true;
    clear();
    for (const Line& l : other)
        if (!append(l, prompt)) return false;
    return true;
}

std::vector<Line> LineList::toVector() const {
    std::vector<Line> v;
    v.reserve(static_cast<size_t>(count_));
    for (const Line& l : *this) v.push_back(l);
    return v;
}

bool LineList::assign(const std::vector<Line>& lines, UserPrompt* prompt) {
    // Filled aside and taken over only when complete, so a failure leaves the present lines in
    // place.
    LineList fresh;
    for (const Line& l : lines)
        if (!fresh.append(l, nullptr)) {
            reportOutOfMemory(prompt);
            return false;
        }
    moveFrom(fresh);
    return true;
}

void LineList::sort() {
    std::sort(begin(), end());
}

bool LineList::takeIfFirst(const Line& line) {
    if (count_ == 0) return false;
    if (std::equal(line.numbers, line.numbers + 6, front().numbers)) {
        popFront();
        return true;
    }
    return false;
}

bool LineList::insertSorted(const Line& line, UserPrompt* prompt) {
    // Walk back from the tail past every greater line.
    auto pos = end();
    // The walk takes one step per greater line, so it is short for lines that belong near the
    // tail.
    while (pos != begin()) {
        auto prev = pos;
        --prev;
        if (*prev == line) return false;
        if (*prev < line) break;
        pos = prev;
    }
    // Shift the lines from pos one place towards the tail.
    if (count_ > 0) {
        // Appending a copy of the last line makes the extra place, and pos stays valid because it
        // is an offset. Inserting 15 into 10, 20, 30 gives 10, 20, 30, 30, then 10, 20, 20, 30
        // after the shift, and 15 overwrites the first 20.
        const Line last = back();
        if (!append(last, prompt)) return false;
        auto dst = end();
        --dst;
        auto src = dst;
        while (dst != pos) {
            --src;
            *dst = *src;
            dst = src;
        }
        *pos = line;
        return true;
    }
    return append(line, prompt);
}

}  // namespace sorvanta
