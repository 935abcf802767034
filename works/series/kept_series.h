#pragma once
// The experiments of a series a work keeps for its table and its plots: the last CAPACITY of
// them, oldest first; a new one past that drops the oldest.
#include <array>
#include <cstddef>
#include <span>

namespace lab {

template <typename Entry, std::size_t CAPACITY = 20> class kept_series {
  public:
    void add(const Entry& e) {
        if (count_ == CAPACITY) {
            for (std::size_t i = 1; i < CAPACITY; ++i)
                entries_[i - 1] = entries_[i];
            entries_[CAPACITY - 1] = e;
        } else {
            entries_[count_++] = e;
        }
    }
    void clear() { count_ = 0; }
    std::span<const Entry> entries() const { return {entries_.data(), count_}; }
    // The last `shown` entries (all when there are fewer), oldest first: the table's rows.
    std::span<const Entry> last(std::size_t shown) const {
        const std::size_t n = count_ < shown ? count_ : shown;
        return {entries_.data() + (count_ - n), n};
    }
    bool empty() const { return count_ == 0; }

  private:
    std::array<Entry, CAPACITY> entries_{};
    std::size_t count_ = 0;
};

// One result of a series entry: the mean of the values typed in one table, its root-mean-square
// error, and whether any was typed.
struct series_result {
    float mean = 0;
    float rms = 0;
    bool typed = false;
};

} // namespace lab
