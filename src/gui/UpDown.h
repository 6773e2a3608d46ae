#pragma once
// Up and down arrow buttons attached to an edit (its Associate).
//
// Position steps by Increment within Min..Max on each arrow click (held
// arrows repeat; the Up and Down keys in the edit step too while the
// up-down is shown and enabled). At an end it stays there, or with Wrap
// jumps to the other end. Each step first takes the edit's text as the
// position when that text is a whole number within the range, writes the
// new position into the edit as decimal text when it
// changed (the edit's change handler runs nested), and then runs the
// OnClick handler, also when the position stayed. Setting Position by code
// clamps it to the range and writes the edit's text the same way.
//
// The arrows are child buttons named "Up" and "Down". The up-down places
// itself at the right of its edit and follows it, unless a layout places it.
#include <functional>

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace gui {

enum class UpDownButton { Up, Down };

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Position() const { return position_; }
    void SetPosition(int position);
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    QLineEdit* Associate() const { return associate_; }
    void SetAssociate(QLineEdit* edit);

    // The click handler; runs inside the handler guard after each step.
    void OnClick(std::function<void(UpDownButton)> handler) { onClick_ = std::move(handler); }

    // One arrow click, as the user's.
    void Click(UpDownButton button);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(UpDownButton button);
    void TakePositionFromAssociate();
    int Stepped(UpDownButton button) const;
    void WriteAssociate();
    void FollowAssociate();

    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLineEdit> associate_;
    QObject* associateObject_ = nullptr;  // for comparisons only
    std::function<void(UpDownButton)> onClick_;
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    bool wrap_ = false;
};

}  // namespace gui
