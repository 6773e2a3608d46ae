#pragma once
// The "Marks" tab of the Bar and Bubble series pages: the labels a series
// draws at its points, their background, arrow, font and shadow. Its
// controls are named prefix + ending ("BarSerMarksVisible",
// "BubbleSerMarksFontBold"); the handlers write the marks of the selected
// series when it is a bar or a bubble series.
#include <memory>

#include <QString>

#include "chart/ChartFont.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/FontGroup.h"
#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/ShadowGroup.h"

class QCheckBox;
class QObject;
class QWidget;

namespace chart {
class TSeriesMarks;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class SeriesHandlers;

class MarksTab {
public:
    // tab: the page's "Marks" tab; prefix "BarSerMarks" or "BubbleSerMarks";
    // arrowKeys: the key handler of the arrow's width and length.
    MarksTab(QWidget* tab, const QString& prefix, SeriesHandlers& series, const gui::KeyPressHandler& keys,
             const gui::KeyPressHandler& arrowKeys);
    ~MarksTab();

    void Load(const chart::TSeriesMarks& marks);

    QCheckBox* Visible;
    gui::ColorButton* Color;
    QCheckBox* Transparent;
    std::unique_ptr<PenGroup> Arrow;  // ArrowColor, ArrowVisib, ArrowWidth
    std::unique_ptr<IntegerField> ArrowLength;
    std::unique_ptr<FontGroup> Font;
    std::unique_ptr<ShadowGroup> Shadow;

    // Handlers.
    void SeriesMarksVisibleClick(QObject* sender);
    void SeriesMarksColorClick(QObject* sender);
    void SeriesMarksTransparentClick(QObject* sender);
    void SeriesMarksArrowColorClick(QObject* sender);
    void SeriesMarksArrowVisibClick(QObject* sender);
    void SeriesMarksArrowWidthChange(QObject* sender);
    void SeriesMarksArrowLengthChange(QObject* sender);
    void SeriesMarksFontNameSelect(QObject* sender);
    void SeriesMarksFontSizeChange(QObject* sender);
    void SeriesMarksFontColorClick(QObject* sender);
    void SeriesMarksShadowColorClick(QObject* sender);
    void SeriesMarksShadowVisibClick(QObject* sender);
    void SeriesMarksShadowHorSizeChange(QObject* sender);
    void SeriesMarksShadowVertSizeChange(QObject* sender);
    // Adds style to the marks font when the box is checked, removes it when
    // not; the other styles stay.
    void SetSeriesMarksFontStyle(QObject* sender, chart::TFontStyle style);

private:
    void Bind();
    // The marks of the selected series when it is a bar or bubble series.
    chart::TSeriesMarks* SelectedMarks() const;
    // The same, only while the series' page is loaded.
    chart::TSeriesMarks* SelectedMarksWhenLoaded() const;

    SeriesHandlers& series_;
};

}  // namespace charteditor
