#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace rt {

// A vector that also gives up its first elements cheaply. The form's lists and an array's
// elements lose them at either end, as a program unloads an array from its last element down
// or from its first up: one taken out in the front half moves those before it, not those after
// it, and the room left at the front is given back once it is half the vector. Iterating is a
// vector's.
template <class T> class BothEndsVector
{
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    iterator begin() { return items_.begin() + std::ptrdiff_t(head_); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin() + std::ptrdiff_t(head_); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size() - head_; }
    bool empty() const { return items_.size() == head_; }
    T& operator[](std::size_t i) { return items_[head_ + i]; }
    const T& operator[](std::size_t i) const { return items_[head_ + i]; }
    T& back() { return items_.back(); }
    const T& back() const { return items_.back(); }

    void push_back(T value) { items_.push_back(std::move(value)); }
    iterator insert(const_iterator at, T value)
    {
        // Before the first, into the room left there.
        if (head_ > 0 && at == begin()) {
            --head_;
            items_[head_] = std::move(value);
            return begin();
        }
        return items_.insert(at, std::move(value));
    }
    iterator erase(const_iterator at)
    {
        // The last one most often: what was loaded last goes first.
        if (at + 1 == items_.end()) {
            items_.pop_back();
            return items_.end();
        }
        const std::size_t i = std::size_t(at - begin());
        if (i >= size() / 2)
            return items_.erase(at);
        return eraseNearFront(i);
    }
    void clear()
    {
        items_.clear();
        head_ = 0;
    }

private:
    iterator eraseNearFront(std::size_t i)
    {
        const iterator first = begin();
        std::move_backward(first, first + std::ptrdiff_t(i), first + std::ptrdiff_t(i) + 1);
        items_[head_] = T();
        ++head_;
        if (2 * head_ >= items_.size()) {
            items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(head_));
            head_ = 0;
        }
        return begin() + std::ptrdiff_t(i);
    }

    std::vector<T> items_;
    std::size_t head_ = 0; // the room left at the front
};

} // namespace rt
