#pragma once
// The right side of the editor: the page containers, each kept at a fixed
// distance from the area's four edges as the window resizes.
#include <vector>

#include <QMargins>
#include <QWidget>

namespace charteditor {

class PageArea : public QWidget {
    Q_OBJECT
public:
    explicit PageArea(QWidget* parent = nullptr);

    // Keeps page at margins from the area's edges (left, top, right, bottom).
    void Anchor(QWidget* page, const QMargins& margins);

    // Room for the largest page's controls, so shrinking the window never
    // clips them.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Place(QWidget* page, const QMargins& margins);

    struct Anchored {
        QWidget* page;
        QMargins margins;
    };
    std::vector<Anchored> anchored_;
};

}  // namespace charteditor
