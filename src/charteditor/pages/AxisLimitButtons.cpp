// The "Change..." buttons of the Axis page: a one-line prompt for the
// minimum or maximum of the axis whose page is loaded. A new number fixes
// that limit: its Auto box is unchecked (with all that this click does) and
// its Round box disabled.
#include <QCheckBox>
#include <QLabel>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/pages/AxisPage.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "runtime/NumberText.h"

namespace charteditor {

chart::TChartAxis* AxisPage::LoadedAxis(QString& name) const
{
    struct Candidate {
        PageId flag;
        chart::TChartAxis* axis;
        const char* name;
    };
    const Candidate candidates[] = {{PageId::LeftAxis, &chart_.LeftAxis, "Left Axis"},
                                    {PageId::BottomAxis, &chart_.BottomAxis, "Bottom Axis"},
                                    {PageId::RightAxis, &chart_.RightAxis, "Right Axis"},
                                    {PageId::TopAxis, &chart_.TopAxis, "Top Axis"}};
    for (const Candidate& c : candidates)
        if (EditorState().PageLoaded[c.flag]) {
            name = QString::fromLatin1(c.name);
            return c.axis;
        }
    return nullptr;
}

void AxisPage::AxisValueMinimumClick()
{
    ChangeLimit({&chart::TChartAxis::Minimum, "Minimum", AxisMinimum, AxisAutomaticMinimum, AxisMinimumRound});
}

void AxisPage::AxisMaximumChangeClick()
{
    ChangeLimit({&chart::TChartAxis::Maximum, "Maximum", AxisMaximum, AxisAutomaticMaximum, AxisMaximumRound});
}

void AxisPage::ChangeLimit(const Limit& limit)
{
    QString axisName;
    chart::TChartAxis* axis = LoadedAxis(axisName);
    if (axis == nullptr)
        return;
    chart::Prop<double>& value = axis->*limit.value;
    const QString current = QString::fromStdString(rt::FloatToStr(value()));
    const QString typed =
        gui::dialogs().InputBox(QString::fromLatin1(limit.word) + " " + axisName, QString(), current);
    if (typed == current)
        return;  // unchanged, or cancelled
    value = static_cast<double>(rt::StrToFloat(typed.toStdString()));
    limit.label->setText(AxisLimitText(value()));
    gui::SetChecked(limit.autoBox, false);
    limit.round->setEnabled(false);
}

}  // namespace charteditor
