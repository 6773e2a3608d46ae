#pragma once
// A push button that shows a colour beside its caption ("Color..."). A
// press opens the colour dialog (dialogs().ChooseColor); only when the user
// confirms a colour does the button take it and fire its click, so
// gui::OnClick on a ColorButton binds to that confirmed choice. Setting the
// colour by code fires nothing. An invalid QColor stands for no colour.
#include <QColor>
#include <QPushButton>

namespace gui {

class ColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);
    explicit ColorButton(const QString& caption, QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

signals:
    // The user confirmed a colour in the dialog; Color() holds it.
    void colorClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ChooseColor();
    QRect SwatchRect() const;

    QColor color_ = Qt::black;
};

}  // namespace gui
