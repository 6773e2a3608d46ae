#pragma once
// The 3D page: switches the chart between flat and three-dimensional
// drawing and sets the 3D view (depth, orthogonal or rotated projection,
// zoom, rotation, elevation, offsets, perspective). Beside each track bar a
// label shows its position. Its three edits take any key.
#include <memory>

#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QObject;
class QSlider;

namespace chart {
class TChart;
}

namespace charteditor {

class View3DPage {
public:
    View3DPage(QGroupBox* page, chart::TChart& chart);
    ~View3DPage();

    // Copies the chart's 3D settings into the controls.
    void Load3DPage();
    // Writes the whole page into the chart.
    void Chart3DValueChange();

    QCheckBox* ChartView3D;
    std::unique_ptr<IntegerField> ChartChart3DPercent;
    QCheckBox* ChartView3DOptionsOrthogonal;
    std::unique_ptr<IntegerField> ChartView3DOptionsOrthoAngle;
    QCheckBox* ChartClipPoints;
    QCheckBox* ChartView3DOptionsZoomText;
    std::unique_ptr<IntegerField> ChartView3DOptionsFontZoom;
    QSlider* ChartView3DOptionsZoom;
    QSlider* ChartView3DOptionsRotation;
    QSlider* ChartView3DOptionsElevation;
    QSlider* ChartView3DOptionsHorizOffset;
    QSlider* ChartView3DOptionsVertOffset;
    QSlider* ChartView3DOptionsPerspective;
    QLabel* ChartView3DOptionsZoomLabel;
    QLabel* ChartView3DOptionsRotationLabel;
    QLabel* ChartView3DOptionsElevationLabel;
    QLabel* ChartView3DOptionsHorizOffsetLabel;
    QLabel* ChartView3DOptionsVertOffsetLabel;
    QLabel* ChartView3DOptionsPerspectiveLabel;

private:
    // A track bar with its caption and value label in the next row.
    QSlider* AddTrackBar(const QString& name, const QString& caption, int min, int max, QLabel*& valueLabel);
    void Bind();
    // The controls that work only in 3D follow View3D.
    void EnableView3DControls(bool view3D);
    void ShowTrackBarValues();

    QGroupBox* page_;
    chart::TChart& chart_;
};

}  // namespace charteditor
