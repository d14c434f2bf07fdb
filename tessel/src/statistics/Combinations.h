#pragma once

#include "statistics/Repeat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// A lazy sequence of every choice of k positions of a list, in
// lexicographic order of the index tuples, with or without repetition.
// Each choice is the items at those positions in ascending position order.
template <class T>
class Combinations {
public:
    Combinations(std::vector<T> items, int32_t k, bool withRepetition)
        : items_(std::move(items)), k_(k), withRepetition_(withRepetition)
    {
        const std::size_t n = items_.size();
        // A first tuple that would point past the end gives no choice at all.
        const bool empty = k_ < 0 || (!withRepetition_ && n < static_cast<std::size_t>(k_))
            || (withRepetition_ && n == 0 && k_ > 0);
        if (empty) {
            done_ = true;
            return;
        }
        if (withRepetition_) {
            Repeat<std::size_t> zeros(0, k_);
            for (std::size_t zero; zeros.next(zero);)
                indexes_.push_back(zero);
        } else {
            for (int32_t i = 0; i < k_; ++i)
                indexes_.push_back(static_cast<std::size_t>(i));
        }
    }

    // Writes the next choice; false when the sequence has ended.
    bool next(std::vector<T>& out)
    {
        if (done_)
            return false;
        out.clear();
        for (std::size_t index : indexes_)
            out.push_back(items_[index]);
        advance();
        return true;
    }

private:
    void advance()
    {
        const std::size_t n = items_.size();
        const std::size_t k = indexes_.size();
        std::size_t i = k;
        while (i > 0) {
            const std::size_t last = withRepetition_ ? n - 1 : n - k + (i - 1);
            if (indexes_[i - 1] != last)
                break;
            --i;
        }
        if (i == 0) {
            done_ = true;
            return;
        }
        --i;
        if (withRepetition_) {
            const std::size_t raised = indexes_[i] + 1;
            for (std::size_t j = i; j < k; ++j)
                indexes_[j] = raised;
        } else {
            ++indexes_[i];
            for (std::size_t j = i + 1; j < k; ++j)
                indexes_[j] = indexes_[j - 1] + 1;
        }
    }

    const std::vector<T> items_;
    const int32_t k_;
    const bool withRepetition_;
    std::vector<std::size_t> indexes_;
    bool done_ = false;
};

} // namespace tessel
