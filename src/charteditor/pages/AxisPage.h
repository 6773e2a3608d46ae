#pragma once
// The Axis page, shared by the four axes: tab "Scales" (automatic or fixed
// limits, logarithmic, inverted), "Title", "Labels", "Ticks", "Grid" and
// "Position". Every control that edits a property runs ChartAxisValueChange,
// which hands the whole page to ApplyAxisPage once per axis with that axis's
// loaded flag, so only the axis whose node was pressed last receives it.
// The two "Change..." buttons set a limit through a one-line prompt.
//
// AxisPage.cpp builds the page, AxisPageLoad.cpp loads it, AxisPageApply.cpp
// writes it back, AxisLimitButtons.cpp holds the "Change..." buttons.
#include <memory>

#include <QString>

#include "chart/ChangeNotifier.h"
#include "charteditor/groups/FontGroup.h"
#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/ShadowGroup.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace chart {
class TChart;
class TChartAxis;
}  // namespace chart
namespace gui {
class ColorButton;
class LabeledEdit;
}  // namespace gui

namespace charteditor {

// A limit as the page's Minimum and Maximum labels show it.
QString AxisLimitText(double value);

class AxisPage {
public:
    AxisPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~AxisPage();

    // Chart to controls, tab by tab; leaves the Round boxes enabled or
    // disabled as they were.
    void LoadAxisPage(const chart::TChartAxis& axis);
    // The handler of the page's controls: ApplyAxisPage for the left, right,
    // top and bottom axes in turn, each with its own flag.
    void ChartAxisValueChange(QObject* sender);
    // Writes the page into axis when loaded: first the rules of the
    // Automatic, Auto and Round boxes, then every property in turn.
    void ApplyAxisPage(QObject* sender, chart::TChartAxis& axis, bool loaded);
    // The "Change..." buttons of the minimum and the maximum.
    void AxisValueMinimumClick();
    void AxisMaximumChangeClick();

    // Tab "Scales".
    QTabWidget* AxisScalesTabs;
    QCheckBox* AxisAutomatic;
    QCheckBox* AxisVisible;
    QCheckBox* AxisLogarithmic;
    QCheckBox* AxisInverted;
    QCheckBox* eLogBase;           // no event: written with the next change
    gui::LabeledEdit* AxisLogBase;  // shows the base; never read
    QLabel* AxisMinimum;
    QCheckBox* AxisAutomaticMinimum;
    QCheckBox* AxisMinimumRound;
    std::unique_ptr<IntegerField> AxisMinimumOffset;
    QPushButton* AxisMinimumChange;
    QLabel* AxisMaximum;
    QCheckBox* AxisAutomaticMaximum;
    QCheckBox* AxisMaximumRound;
    std::unique_ptr<IntegerField> AxisMaximumOffset;
    QPushButton* AxisMaximumChange;

    // Tab "Title".
    QTabWidget* AxisTitleTabs;
    gui::LabeledEdit* AxisTitleCaption;
    std::unique_ptr<IntegerField> AxisTitleAngle;
    std::unique_ptr<IntegerField> AxisTitleSize;
    QCheckBox* AxisTitleVisible;
    std::unique_ptr<PenGroup> AxisTitlePen;        // group "Border"
    std::unique_ptr<ShadowGroup> AxisTitleShadow;  // group "Shadow"
    gui::ColorButton* AxisTitleColor;
    QCheckBox* AxisTitleTransparent;
    std::unique_ptr<IntegerField> AxisTitleTransparency;
    std::unique_ptr<FontGroup> AxisTitleFont;

    // Tab "Labels".
    QTabWidget* AxisLabelsTabs;
    QCheckBox* AxisLabels;
    QCheckBox* AxisLabelsMultiLine;
    QCheckBox* AxisRoundFirstLabel;
    QCheckBox* AxisLabelsOnAxis;
    QCheckBox* AxisLabelsAlternate;
    std::unique_ptr<IntegerField> AxisLabelsSize;
    std::unique_ptr<IntegerField> AxisLabelsAngle;
    std::unique_ptr<IntegerField> AxisLabelsSeparation;
    QComboBox* AxisLabelStyle;
    QComboBox* AxisValuesFormat;  // no event: written with the next change
    QCheckBox* AxisLabelsExponent;
    QCheckBox* AxisLabelsAlign;
    std::unique_ptr<FontGroup> AxisLabelsFont;

    // Tab "Ticks".
    std::unique_ptr<PenGroup> AxisAxis;
    std::unique_ptr<PenGroup> AxisTicks;
    std::unique_ptr<IntegerField> AxisTickLength;
    QCheckBox* AxisTickOnLabelsOnly;
    std::unique_ptr<PenGroup> AxisTicksInner;
    std::unique_ptr<IntegerField> AxisTickInnerLength;
    std::unique_ptr<PenGroup> AxisMinorTicks;
    std::unique_ptr<IntegerField> AxisMinorTickLength;
    std::unique_ptr<IntegerField> AxisMinorTickCount;

    // Tab "Grid".
    std::unique_ptr<PenGroup> AxisGrid;
    QCheckBox* AxisGridCentered;
    gui::LabeledEdit* AxisGridZPosition;
    std::unique_ptr<IntegerField> AxisGridDrawEvery;

    // Tab "Position".
    std::unique_ptr<IntegerField> AxisPositionPercent;
    std::unique_ptr<IntegerField> AxisStartPosition;
    std::unique_ptr<IntegerField> AxisEndPosition;
    std::unique_ptr<IntegerField> AxisZPosition;
    QComboBox* AxisPositionUnits;

private:
    // One limit's side of the page: the property, the word its prompt's
    // caption starts with, and its controls.
    struct Limit {
        chart::Prop<double> chart::TChartAxis::*value;
        const char* word;  // "Minimum" or "Maximum"
        QLabel* label;
        QCheckBox* autoBox;
        QCheckBox* round;
    };
    // The controls of tab "Minimum" or "Maximum".
    struct LimitControls {
        QLabel* label;
        QPushButton* change;
        QCheckBox* autoBox;
        QCheckBox* round;
        std::unique_ptr<IntegerField> offset;
    };

    void CreateScalesTab(QWidget* tab, const gui::KeyPressHandler& keys);
    static LimitControls CreateLimitTab(QWidget* tab, const QString& word, const gui::KeyPressHandler& keys);
    void CreateTitleTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void CreateLabelsTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void CreateTicksTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void CreateGridTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void CreatePositionTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void Bind();

    void ApplyAutomaticRules(QObject* sender);
    void ApplyLimitAutoRule(QCheckBox* autoBox, QCheckBox* round);
    void WriteScales(chart::TChartAxis& axis);
    void WriteTitle(QObject* sender, chart::TChartAxis& axis);
    void WriteLabels(QObject* sender, chart::TChartAxis& axis);
    void WriteTicks(chart::TChartAxis& axis);
    void WriteGridAndPosition(chart::TChartAxis& axis);

    // The axis whose page is loaded, tested in the order Left, Bottom,
    // Right, Top, with its name in the prompt's caption; null when none.
    chart::TChartAxis* LoadedAxis(QString& name) const;
    void ChangeLimit(const Limit& limit);

    chart::TChart& chart_;
};

}  // namespace charteditor
