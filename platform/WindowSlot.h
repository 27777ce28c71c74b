#pragma once
// One window of a program's registry: created on first use, kept (with its
// contents) while hidden, gone once its window box closed it; the next use
// creates it again.

#include <QPointer>
#include <functional>

namespace trevano {

template <class W>
class WindowSlot {
public:
    explicit WindowSlot(std::function<W*()> make) : make_(std::move(make)) {}
    ~WindowSlot() { delete window_.data(); }
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;

    W& get() {
        if (!window_) window_ = make_();
        return *window_;
    }
    // get(), made by `make` instead of the slot's own maker this once.
    W& get(const std::function<W*()>& make) {
        if (!window_) window_ = make();
        return *window_;
    }
    bool exists() const { return !window_.isNull(); }
    W* ifExists() const { return window_.data(); }

private:
    std::function<W*()> make_;
    QPointer<W> window_;
};

}  // namespace trevano
