#pragma once
// An edit with its caption label (`EditLabel`) beside it. The label lives
// in the edit's parent, follows the edit when it moves or resizes, and
// shows, hides, enables and disables with it; its mnemonic focuses the edit.
// When a layout places the label, the label keeps the layout's place.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace gui {

enum class LabelPosition { Above, Below, Left, Right };

// The edit's label. Caption is the label's text ("&Temperature:" with its
// mnemonic); set it with SetCaption so the label keeps its place.
class BoundLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

signals:
    void captionChanged();
};

class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LabeledEdit(QWidget* parent = nullptr);
    ~LabeledEdit() override;

    BoundLabel* EditLabel() const { return label_; }

    LabelPosition GetLabelPosition() const { return position_; }
    void SetLabelPosition(LabelPosition position);
    // Gap between label and edit in pixels (3 unless set).
    int LabelSpacing() const { return spacing_; }
    void SetLabelSpacing(int spacing);

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlaceLabel();
    void FollowParent();

    QPointer<BoundLabel> label_;
    LabelPosition position_ = LabelPosition::Above;
    int spacing_ = 3;
};

}  // namespace gui
