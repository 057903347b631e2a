#pragma once

#include "core/Interpolation.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

// The breakpoints of a table axis: a sequence of doubles that keeps the order
// record of its entries (AxisOrder) up to date, so that a look-up can search it
// by bisection without checking the order first. The entries can be read but
// not written one by one: every change goes through assignment, push_back or
// clear, each of which keeps the record.
class Breakpoints {
public:
    using const_iterator = std::vector<double>::const_iterator;

    Breakpoints() = default;
    Breakpoints(std::initializer_list<double> values) { Assign(values.begin(), values.end()); }
    Breakpoints(const std::vector<double>& values) { Assign(values.begin(), values.end()); }
    Breakpoints& operator=(std::initializer_list<double> values) {
        Assign(values.begin(), values.end());
        return *this;
    }
    Breakpoints& operator=(const std::vector<double>& values) {
        Assign(values.begin(), values.end());
        return *this;
    }

    void reserve(std::size_t n) { values_.reserve(n); }
    void push_back(double v) {
        order_ = ExtendAxisOrder(order_, values_.data(), values_.size(), v);
        values_.push_back(v);
    }
    void clear() {
        values_.clear();
        order_ = AxisOrder();
    }

    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const double* data() const { return values_.data(); }
    const double& operator[](std::size_t i) const { return values_[i]; }
    const double& front() const { return values_.front(); }
    const double& back() const { return values_.back(); }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }
    const std::vector<double>& values() const { return values_; }

    // How far the entries run in order from the first.
    const AxisOrder& order() const { return order_; }

private:
    template <typename It> void Assign(It first, It last) {
        values_.assign(first, last);
        order_ = ClassifyAxis(values_.data(), static_cast<std::ptrdiff_t>(values_.size()));
    }

    std::vector<double> values_;
    AxisOrder order_;
};
