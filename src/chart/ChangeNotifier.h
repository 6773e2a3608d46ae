#pragma once
// Change notification for the chart model: every property is a Prop<T> that
// tells its owner's notifier when an assignment changes its value, so a
// view repaints after any edit without each caller remembering to ask.
#include <functional>
#include <utility>

namespace chart {

class ChangeNotifier {
public:
    ChangeNotifier() = default;
    ChangeNotifier(const ChangeNotifier&) = delete;
    ChangeNotifier& operator=(const ChangeNotifier&) = delete;

    void Changed() const
    {
        if (suppressed_ > 0)
            return;
        if (parent_ != nullptr)
            parent_->Changed();
        if (callback_)
            callback_();
    }
    void SetParent(const ChangeNotifier* parent) { parent_ = parent; }
    void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    // Silences the notifier for a scope (setting defaults, bulk loads).
    class Quiet {
    public:
        explicit Quiet(const ChangeNotifier& n) : n_(n) { ++n_.suppressed_; }
        ~Quiet() { --n_.suppressed_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        const ChangeNotifier& n_;
    };

private:
    const ChangeNotifier* parent_ = nullptr;
    std::function<void()> callback_;
    mutable int suppressed_ = 0;
};

// A model property. Reads like the value it holds; assigning a different
// value notifies. Assigning one Prop from another copies the value only.
// Without a notifier (a free-standing pen or font) it is plain data.
template <class T>
class Prop {
public:
    explicit Prop(const ChangeNotifier* notifier) : n_(notifier) {}
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop& other) { return *this = other.v_; }
    Prop& operator=(const T& value)
    {
        if (!(v_ == value)) {
            v_ = value;
            if (n_ != nullptr)
                n_->Changed();
        }
        return *this;
    }
    operator const T&() const { return v_; }
    const T& operator()() const { return v_; }
    const T* operator->() const { return &v_; }
    // For values the renderer computes (automatic axis limits): no repaint.
    void SetQuiet(const T& value) { v_ = value; }

private:
    const ChangeNotifier* n_;
    T v_{};
};

// Base of the model's sub-objects: holds the notifier its properties use.
// Assigning one element from another copies property values, never the link.
class ChartElement {
public:
    explicit ChartElement(const ChangeNotifier* notifier) : notifier_(notifier) {}
    ChartElement(const ChartElement&) = delete;
    ChartElement& operator=(const ChartElement&) { return *this; }

protected:
    const ChangeNotifier* notifier_;
};

}  // namespace chart
