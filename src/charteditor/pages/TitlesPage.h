#pragma once
// The Titles page, shared by the chart's four text blocks (title, subtitle,
// sub-foot and foot): tabs "Style" (visible, frame adjusted to the text,
// alignment, the text lines), "Format" (colour and transparency), "Border"
// (frame pen and bevel), "Font" and "Shadow". Every control runs
// ChartTitlesValueChange, which hands the page to ApplyTitlePage once per
// block with that block's loaded flag, so only the block whose node was
// pressed last receives it.
#include <memory>

#include "charteditor/groups/FontGroup.h"
#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/ShadowGroup.h"

class QCheckBox;
class QComboBox;
class QObject;
class QPlainTextEdit;
class QTabWidget;

namespace chart {
class TChart;
class TChartTitle;
}  // namespace chart
namespace gui {
class ColorButton;
}

namespace charteditor {

class TitlesPage {
public:
    TitlesPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~TitlesPage();

    // Chart to controls.
    void LoadTitlePage(const chart::TChartTitle& block);
    // The handler of the page's controls: ApplyTitlePage for the title,
    // subtitle, sub-foot and foot in turn, each with its own flag.
    void ChartTitlesValueChange(QObject* sender);
    // Writes the page into block when loaded.
    void ApplyTitlePage(QObject* sender, chart::TChartTitle& block, bool loaded);

    // Tab "Style".
    QCheckBox* ChartTitleVisible;
    QCheckBox* ChartTitleAdjustFrame;
    QComboBox* ChartTitleAlignment;
    QPlainTextEdit* ChartTitleText;
    // Tab "Format".
    QCheckBox* ChartTitleTransparent;
    std::unique_ptr<IntegerField> ChartTitleTransparency;
    gui::ColorButton* ChartTitleColor;
    // Tab "Border".
    std::unique_ptr<PenGroup> ChartTitleFrame;  // group "Frame"
    QComboBox* ChartTitleBevel;
    std::unique_ptr<IntegerField> ChartTitleBevelWidth;
    // Tab "Font".
    std::unique_ptr<FontGroup> ChartTitleFont;
    // Tab "Shadow".
    std::unique_ptr<ShadowGroup> ChartTitleShadow;

private:
    void CreateStyleTab(QWidget* tab);
    void CreateFormatTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void CreateBorderTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void Bind();
    // The bevel's width can be set only while there is a bevel.
    void EnableBevelWidth(bool enabled);

    chart::TChart& chart_;
};

}  // namespace charteditor
