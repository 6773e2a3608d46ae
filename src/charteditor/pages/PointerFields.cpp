/*
 * Creates a pointer's style list and its width and height fields in the host's form grid, and
 * binds each to the SeriesHandlers handler that writes it back to the selected series. Load copies
 * a pointer into the same controls. The host and prefix are given by the page, so one class serves
 * the Line and Point pages.
 */
#include "charteditor/pages/PointerFields.h"

#include <QComboBox>
#include <QGridLayout>

#include "chart/ChartEnums.h"
#include "chart/SeriesPointer.h"
#include "charteditor/OptionEntries.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "charteditor/pages/SeriesHandlers.h"
#include "gui/LabeledEdit.h"

namespace charteditor {

PointerFields::PointerFields(QWidget* host, const QString& prefix, int maxSize, const gui::KeyPressHandler& keys,
                             SeriesHandlers& h)
{
    QGridLayout* grid = FormGrid(host);
    Style = MakeOptionList(host, prefix + "Style");
    AddFormRow(grid, MakeCaption(host, "Style:", Style), Style);
    Width = std::make_unique<IntegerField>(host, IntegerFieldSetup{prefix + "Width", "Width:", 1, maxSize, "1"}, keys);
    Width->AddTo(grid);
    Height = std::make_unique<IntegerField>(host, IntegerFieldSetup{prefix + "Height", "Height", 1, maxSize, "1"}, keys);
    Height->AddTo(grid);

    // The list position is the pointer style's value, which SeriesPointerStyleSelect casts
    // straight back to TSeriesPointerStyle.
    BindSelect(Style, Call(h, &SeriesHandlers::SeriesPointerStyleSelect));
    BindChange(Width->Edit, Call(h, &SeriesHandlers::SeriesPointerWidthChange));
    BindChange(Height->Edit, Call(h, &SeriesHandlers::SeriesPointerHeightChange));
}

PointerFields::~PointerFields() = default;

void PointerFields::Load(const chart::TSeriesPointer& pointer)
{
    using namespace chart;
    // The style is shown by its option text, looked up in the entry table for pointer styles, not
    // by its position.
    ShowOptionText(Style, OptionEntries<TSeriesPointerStyle>().value(pointer.Style()));
    // Width shows HorizSize and Height shows VertSize, the same members that
    // SeriesPointerWidthChange and SeriesPointerHeightChange write.
    Width->Load(pointer.HorizSize());
    Height->Load(pointer.VertSize());
}

}  // namespace charteditor
