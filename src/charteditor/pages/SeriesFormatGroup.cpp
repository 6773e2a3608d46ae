/*
 * Builds the "Format" group box of a series page and binds its three controls to SeriesHandlers.
 * Load later copies a series into them. Group is created in the initializer list, so the body can
 * lay the controls out in its form.
 */
#include "charteditor/pages/SeriesFormatGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>

#include "chart/ChartSeries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/ColorButton.h"
#include "gui/HandlerGuard.h"

namespace charteditor {

SeriesFormatGroup::SeriesFormatGroup(QWidget* parent, const QString& prefix, const QString& colorEachName,
                                     SeriesHandlers& h)
    : Group(MakeGroupBox(parent, prefix + "GroupFormat", "Format"))
{
    QGridLayout* f = FormGrid(Group);
    Style = MakeOptionList(Group, prefix + "Style");
    AddFormRow(f, MakeCaption(Group, "Style:", Style), Style);
    Color = MakeColorButton(Group, prefix + "Color");
    AddFormRow(f, Color);
    ColorEach = MakeCheckBox(Group, colorEachName, "Color Each");
    AddFormRow(f, ColorEach);
    EndForm(f);

    // The style list shares SeriesPointerStyleSelect with the pointer lists. That handler casts
    // the same position into a bar style for bar series and into a pointer style for point kinds.
    BindSelect(Style, Call(h, &SeriesHandlers::SeriesPointerStyleSelect));
    BindClick(Color, Call(h, &SeriesHandlers::SeriesColorClick));
    BindClick(ColorEach, Call(h, &SeriesHandlers::SeriesColorEachClick));
}

void SeriesFormatGroup::Load(const QString& styleText, const chart::TChartSeries& s)
{
    // The caller supplies the style as text because the list's entries differ between bar styles
    // and pointer styles.
    ShowOptionText(Style, styleText);
    Color->SetColor(s.SeriesColor());
    // Color Each mirrors ColorEachPoint, which SeriesColorEachClick writes back.
    gui::SetChecked(ColorEach, s.ColorEachPoint());
}

}  // namespace charteditor
