#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace store {

// Values kept in order in blocks of at most kBlockValues each: a value goes in with a move of part
// of one block, not of every value after it, and each value costs its own size, without a node of
// its own. `Less` orders two values, and a value and a key that lowerBound looks for (the values
// not less than a key follow each other).
template <typename T, typename Less>
class SortedBlocks {
  public:
    static constexpr std::size_t kBlockValues = 512;

    // Where a value is or goes: a block and the value's position in it; the block count at the
    // end.
    struct Place {
        std::size_t block = 0;
        std::size_t at = 0;
    };

    void clear() {
        blocks_.clear();
        size_ = 0;
    }
    std::size_t size() const { return size_; }

    // Adds a value that follows every value held (as a listing's values in its order do).
    void append(const T& value) {
        if (blocks_.empty() || blocks_.back().size() == kBlockValues) {
            blocks_.emplace_back();
            blocks_.back().reserve(kBlockValues);
        }
        blocks_.back().push_back(value);
        ++size_;
    }

    // The place of the first value that is not less than `key`.
    template <typename Key>
    Place lowerBound(const Key& key) const {
        const auto block = std::partition_point(
            blocks_.begin(), blocks_.end(),
            [&](const std::vector<T>& values) { return less_(values.back(), key); });
        if (block == blocks_.end()) return {blocks_.size(), 0};
        return {std::size_t(block - blocks_.begin()),
                std::size_t(std::lower_bound(block->begin(), block->end(), key, less_) -
                            block->begin())};
    }

    // The value at a place, or null at the end.
    const T* at(Place place) const {
        return place.block < blocks_.size() ? &blocks_[place.block][place.at] : nullptr;
    }

    // Adds a value at the place where lowerBound finds it.
    void insert(Place place, const T& value) {
        if (place.block == blocks_.size()) {
            if (blocks_.empty()) return append(value);
            place = {blocks_.size() - 1, blocks_.back().size()};
        }
        if (blocks_[place.block].size() == kBlockValues) {
            // A full block is split in halves, each with room for the values to come.
            constexpr std::size_t kHalf = kBlockValues / 2;
            std::vector<T> second;
            second.reserve(kBlockValues);
            second.assign(blocks_[place.block].begin() + kHalf, blocks_[place.block].end());
            blocks_[place.block].resize(kHalf);
            blocks_.insert(blocks_.begin() + std::ptrdiff_t(place.block + 1), std::move(second));
            if (place.at > kHalf) place = {place.block + 1, place.at - kHalf};
        }
        std::vector<T>& block = blocks_[place.block];
        block.insert(block.begin() + std::ptrdiff_t(place.at), value);
        ++size_;
    }

    // Calls visit(value) for the values from `place` on, in order, while it returns true.
    template <typename Visit>
    void visitFrom(Place place, Visit visit) const {
        for (std::size_t block = place.block; block < blocks_.size(); ++block) {
            const std::vector<T>& values = blocks_[block];
            for (std::size_t at = block == place.block ? place.at : 0; at < values.size(); ++at)
                if (!visit(values[at])) return;
        }
    }

  private:
    Less less_;
    std::vector<std::vector<T>> blocks_;
    std::size_t size_ = 0;
};

}  // namespace store
