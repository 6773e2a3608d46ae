#pragma once
// The Legend page: eight tabs that show and change the chart's legend
// (style, position, symbols, title, format, border, text font, shadow).
// The loader copies the legend into the controls; after that every control
// runs the one applier, which writes the whole page back into the legend
// while the page's flag is set.
#include <memory>

#include "charteditor/groups/FontGroup.h"
#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/RadioGroup.h"
#include "charteditor/groups/ShadowGroup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QObject;
class QPlainTextEdit;
class QTabWidget;

namespace chart {
class TChart;
class TChartFont;
}  // namespace chart
namespace gui {
class ColorButton;
}

namespace charteditor {

class LegendPage {
public:
    LegendPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~LegendPage();

    // Copies the chart's legend into the controls.
    void LoadLegendPage();
    // Writes the whole page into the legend; sender is the control whose
    // event fired (it matters only for the font-style boxes).
    void ChartLegendValueChange(QObject* sender);

    // Tab "Style".
    QCheckBox* ChartLegendVisible;
    QCheckBox* ChartLegendInverted;
    QCheckBox* ChartLegendFontSeriesColor;
    QComboBox* ChartLegendLegendStyle;
    QComboBox* ChartLegendTextStyle;
    std::unique_ptr<IntegerField> ChartLegendVertSpacing;
    std::unique_ptr<PenGroup> DividingLines;
    // Tab "Position".
    std::unique_ptr<RadioGroup> ChartLegendAlignment;
    QCheckBox* ChartLegendResizeChart;
    std::unique_ptr<IntegerField> ChartLegendHorizMargin;
    std::unique_ptr<IntegerField> ChartLegendTopPos;
    // Tab "Symbols".
    QCheckBox* ChartLegendSymbolVisible;
    QCheckBox* ChartLegendSymbolContinuous;
    QCheckBox* ChartLegendSymbolSquared;
    std::unique_ptr<IntegerField> ChartLegendSymbolWidth;
    QComboBox* ChartLegendSymbolWidthUnits;
    QComboBox* ChartLegendSymbolPosition;
    QCheckBox* ChartLegendSymbolDefaultPen;
    QGroupBox* LegendSymbolsBorder;
    std::unique_ptr<PenGroup> SymbolPen;
    std::unique_ptr<ShadowGroup> SymbolShadow;
    // Tab "Title".
    QPlainTextEdit* ChartLegendTitleText;
    QComboBox* ChartLegendTitleTextAlignment;
    QCheckBox* ChartLegendTitleVisible;
    std::unique_ptr<FontGroup> TitleFont;
    // Tab "Format".
    gui::ColorButton* ChartLegendColor;
    QCheckBox* ChartLegendTransparen;
    // Tab "Border".
    QComboBox* ChartLegendBevel;
    std::unique_ptr<IntegerField> ChartLegendBevelWidth;
    std::unique_ptr<PenGroup> Frame;
    // Tab "Text".
    std::unique_ptr<FontGroup> Font;
    // Tab "Shadow".
    std::unique_ptr<ShadowGroup> Shadow;

private:
    void BuildStyleTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildPositionTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildSymbolsTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildTitleTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildFormatTab(QWidget* tab);
    void BuildBorderTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void Bind();
    // Writes a font's style of the style box that fired, if any of group's.
    static void WriteFontStyle(chart::TChartFont& font, const FontGroup& group, const QObject* sender);

    chart::TChart& chart_;
};

}  // namespace charteditor
