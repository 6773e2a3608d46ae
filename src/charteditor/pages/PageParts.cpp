/*
 * Provides the builders and binders that the series pages share. Each Bind function hands its
 * control to the handler as the sender, so one handler can serve several controls and read the
 * value from whichever one fired. For group boxes, BindClick installs a ClickFilter that watches
 * the box's own mouse events rather than a click signal.
 */
#include "charteditor/pages/PageParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>

#include <utility>

#include "chart/ChartEnums.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

QComboBox* MakeValueOrderList(QWidget* parent, const QString& name)
{
    QComboBox* list = MakeOptionList(parent, name);
    // The entries come from OptionEntries, so their order is the enum's and WriteSelectedOption
    // can cast a position straight back.
    list->addItems(OptionEntries<chart::TChartListOrder>());
    return list;
}

QTabWidget* MakeSeriesTabs(QGroupBox* page, const QString& prefix)
{
    auto* layout = new QGridLayout(page);
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(prefix + "Tabs");
    layout->addWidget(tabs, 0, 0);
    return tabs;
}

std::unique_ptr<PenGroup> MakePointerPen(QWidget* host, const PenGroupSetup& setup, const gui::KeyPressHandler& keys,
                                         SeriesHandlers& h)
{
    auto pen = std::make_unique<PenGroup>(host, setup, keys);
    // A setup may leave controls out; only the ones PenGroup built are bound, hence the null
    // checks.
    if (pen->Color != nullptr)
        BindClick(pen->Color, Call(h, &SeriesHandlers::SeriesPointerBorderColorClick));
    if (pen->Visible != nullptr)
        BindClick(pen->Visible, Call(h, &SeriesHandlers::SeriesPointerBorderVisibleClick));
    if (pen->Style != nullptr)
        BindSelect(pen->Style, Call(h, &SeriesHandlers::SeriesPointerBorderStyleSelect));
    if (pen->Width)
        BindChange(pen->Width->Edit, Call(h, &SeriesHandlers::SeriesPointerBorderWidthChange));
    return pen;
}

void BindClick(QCheckBox* box, const SenderHandler& handler)
{
    // The lambda keeps its own copy of handler, since the reference passed in may not outlive this
    // call.
    gui::OnClick(box, [box, handler] { handler(box); });
}

void BindClick(gui::ColorButton* button, const SenderHandler& handler)
{
    gui::OnClick(button, [button, handler] { handler(button); });
}

namespace {

// Runs a handler when the left button is pressed and released on the
// watched widget itself: its controls take their own clicks.
class ClickFilter : public QObject {
public:
    // Being parented to the widget, the filter is destroyed with it.
    ClickFilter(QWidget* widget, std::function<void()> handler) : QObject(widget), handler_(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress)
            pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // std::exchange reads and clears the flag in one step, so each left press runs the handler
        // at most once. The release must also lie inside the widget's own rectangle; both are in
        // local coordinates.
        if (event->type() == QEvent::MouseButtonRelease && std::exchange(pressed_, false) &&
            widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            handler_();
        // Returning false lets the box handle the event as usual.
        return false;
    }

private:
    std::function<void()> handler_;
    bool pressed_ = false;
};

}  // namespace

void BindClick(QGroupBox* box, const SenderHandler& handler)
{
    new ClickFilter(box, gui::Guarded([box, handler] { handler(box); }));
}

void BindChange(QLineEdit* edit, const SenderHandler& handler)
{
    gui::OnChange(edit, [edit, handler] { handler(edit); });
}

void BindSelect(QComboBox* list, const SenderHandler& handler)
{
    OnSelect(list, [list, handler] { handler(list); });
}

void BindSelectionChange(QComboBox* list, const SenderHandler& handler)
{
    OnSelectionChange(list, [list, handler] { handler(list); });
}

}  // namespace charteditor
