/*
 * Implements the shared show and read helpers: the Show functions load a group and then set each
 * integer field's up-down and text, and EditReal reads a line edit's text as a real.
 */
#include "charteditor/pages/ChartPageFields.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>

#include "chart/ChartFont.h"
#include "chart/ChartPen.h"
#include "chart/ChartShadow.h"
#include "charteditor/groups/FontGroup.h"
#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/ShadowGroup.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"
#include "runtime/NumberText.h"

namespace charteditor {

void ShowReal(IntegerField& field, double value)
{
    // The up-down keeps to its range anyway; this keeps the cast defined.
    const double whole = std::isnan(value) ? 0.0 : std::trunc(std::clamp(value, -1e9, 1e9));
    field.UpDown->SetPosition(static_cast<int>(whole));
    gui::SetText(field.Edit, QString::fromStdString(rt::FloatToStr(value)));
}

void ShowPen(PenGroup& group, const chart::TChartPen& pen)
{
    group.Load(pen);
    // Some pen groups have no width control; for those only group.Load runs.
    if (group.Width)
        group.Width->LoadPositionAndText(pen.Width());
}

void ShowFont(FontGroup& group, const chart::TChartFont& font)
{
    group.Load(font);
    group.Size.LoadPositionAndText(font.Size());
}

void ShowShadow(ShadowGroup& group, const chart::TTeeShadow& shadow)
{
    group.Load(shadow);
    group.HorizSize.LoadPositionAndText(shadow.HorizSize());
    group.VertSize.LoadPositionAndText(shadow.VertSize());
}

double EditReal(const QLineEdit* edit) { return static_cast<double>(rt::StrToFloat(edit->text().toStdString())); }

}  // namespace charteditor
