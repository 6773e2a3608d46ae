/*
 * Builds the 3D view page in one grid: check boxes, three integer fields, and six sliders each
 * followed by a value label, all bound to Chart3DValueChange. Load3DPage copies the chart's 3D
 * settings into the controls, then refreshes the labels. Chart3DValueChange writes only while the
 * View3D page's flag is set, copies every control in turn, and enables Orthogonal, the ortho
 * angle, Rotation and Elevation only while View3D is on. The value labels change only in
 * ShowTrackBarValues.
 */
#include "charteditor/pages/View3DPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PageParts.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"

namespace charteditor {
namespace {

// Every slider gets the same fixed width, so the value-label column lines up.
constexpr int kTrackBarWidth = 200;

// An edit with its up-down and its caption label in a row of grid.
void AddFieldRow(QGridLayout* grid, int row, IntegerField& field, QWidget* after = nullptr)
{
    // The caption goes in column 0. The edit, its up-down and any widget after them are packed
    // with no spacing in column 1, and the stretch keeps them at the left.
    grid->addWidget(field.Edit->EditLabel(), row, 0);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(field.Edit);
    pair->addWidget(field.UpDown);
    if (after != nullptr) {
        pair->addSpacing(3);
        pair->addWidget(after);
    }
    pair->addStretch(1);
    grid->addLayout(pair, row, 1);
}

void SetPosition(QSlider* bar, int position)
{
    gui::CallNested([bar, position] { bar->setValue(position); });
}

}  // namespace

View3DPage::View3DPage(QGroupBox* page, chart::TChart& chart) : page_(page), chart_(chart)
{
    // The three edits take any key: no key filter.
    const gui::KeyPressHandler anyKey;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int row = 0;

    // Rows are numbered in order here, while AddTrackBar later appends at rowCount, so the sliders
    // follow these rows in the order they are added.
    ChartView3D = MakeCheckBox(page, "ChartView3D", "3 Dimension");
    grid->addWidget(ChartView3D, row++, 0, 1, 2);
    ChartChart3DPercent = std::make_unique<IntegerField>(page, IntegerFieldSetup{"ChartChart3DPercent", "3D %:"}, anyKey);
    AddFieldRow(grid, row++, *ChartChart3DPercent);
    ChartView3DOptionsOrthogonal = MakeCheckBox(page, "ChartView3DOptionsOrthogonal", "Orthogonal");
    grid->addWidget(ChartView3DOptionsOrthogonal, row++, 0, 1, 2);
    ChartView3DOptionsOrthoAngle = std::make_unique<IntegerField>(
        page, IntegerFieldSetup{"ChartView3DOptionsOrthoAngle", "Angle:", 0, 360}, anyKey);
    AddFieldRow(grid, row++, *ChartView3DOptionsOrthoAngle);
    ChartClipPoints = MakeCheckBox(page, "ChartClipPoints", "Clip Points");
    grid->addWidget(ChartClipPoints, row++, 0, 1, 2);

    // "Zoom Text" with its font zoom edit and a "%" after it.
    ChartView3DOptionsZoomText = MakeCheckBox(page, "ChartView3DOptionsZoomText", "Zoom Text");
    ChartView3DOptionsFontZoom = std::make_unique<IntegerField>(
        page, IntegerFieldSetup{"ChartView3DOptionsFontZoom", QString()}, anyKey);
    auto* zoomText = new QHBoxLayout;
    zoomText->setSpacing(0);
    zoomText->addWidget(ChartView3DOptionsZoomText);
    zoomText->addSpacing(6);
    // The empty caption keeps a place of no width beside its edit.
    ChartView3DOptionsFontZoom->Edit->EditLabel()->setFixedWidth(0);
    zoomText->addWidget(ChartView3DOptionsFontZoom->Edit->EditLabel());
    zoomText->addWidget(ChartView3DOptionsFontZoom->Edit);
    zoomText->addWidget(ChartView3DOptionsFontZoom->UpDown);
    zoomText->addSpacing(3);
    zoomText->addWidget(new QLabel("%", page));
    zoomText->addStretch(1);
    grid->addLayout(zoomText, row++, 0, 1, 3);

    // Slider ranges are Zoom 1–500, Rotation and Elevation 0–360, both offsets −1500 to 1500, and
    // Perspective 0–100.
    ChartView3DOptionsZoom = AddTrackBar("ChartView3DOptionsZoom", "Zoom:", 1, 500, ChartView3DOptionsZoomLabel);
    ChartView3DOptionsRotation =
        AddTrackBar("ChartView3DOptionsRotation", "Rotation:", 0, 360, ChartView3DOptionsRotationLabel);
    ChartView3DOptionsElevation =
        AddTrackBar("ChartView3DOptionsElevation", "Elevation:", 0, 360, ChartView3DOptionsElevationLabel);
    ChartView3DOptionsHorizOffset =
        AddTrackBar("ChartView3DOptionsHorizOffset", "Horiz. Offset:", -1500, 1500, ChartView3DOptionsHorizOffsetLabel);
    ChartView3DOptionsVertOffset =
        AddTrackBar("ChartView3DOptionsVertOffset", "Vert. Offset:", -1500, 1500, ChartView3DOptionsVertOffsetLabel);
    ChartView3DOptionsPerspective =
        AddTrackBar("ChartView3DOptionsPerspective", "Perspective:", 0, 100, ChartView3DOptionsPerspectiveLabel);
    // This puts Zoom at its minimum. It runs before Bind, so no handler sees it, and the label
    // keeps its initial text until ShowTrackBarValues runs.
    ChartView3DOptionsZoom->setValue(1);

    grid->setColumnStretch(3, 1);
    // The stretch on the empty row below the last slider, and on column 3, keeps the controls
    // packed at the top left.
    grid->setRowStretch(grid->rowCount(), 1);
    Bind();
}

View3DPage::~View3DPage() = default;

QSlider* View3DPage::AddTrackBar(const QString& name, const QString& caption, int min, int max, QLabel*& valueLabel)
{
    // This assumes page_'s layout is the QGridLayout the constructor made, so AddTrackBar may only
    // run after that layout exists. The cast is not checked.
    auto* grid = static_cast<QGridLayout*>(page_->layout());
    const int row = grid->rowCount();
    auto* bar = new QSlider(Qt::Horizontal, page_);
    bar->setObjectName(name);
    bar->setRange(min, max);
    bar->setTickPosition(QSlider::NoTicks);
    bar->setFixedWidth(kTrackBarWidth);
    // The label starts out showing name + "Label" until ShowTrackBarValues writes the slider's
    // value.
    valueLabel = new QLabel(name + "Label", page_);
    valueLabel->setObjectName(name + "Label");
    // Wide enough for "-1500" at every position.
    valueLabel->setMinimumWidth(valueLabel->fontMetrics().horizontalAdvance(QStringLiteral("-15000")));
    EnableWith(valueLabel, bar);
    grid->addWidget(MakeCaption(page_, caption, bar), row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(valueLabel, row, 2);
    return bar;
}

void View3DPage::Bind()
{
    // The sender is ignored, because whichever control changed, the whole page is written.
    const SenderHandler apply = [this](QObject*) { Chart3DValueChange(); };
    for (QCheckBox* box : {ChartView3D, ChartView3DOptionsOrthogonal, ChartClipPoints, ChartView3DOptionsZoomText})
        BindClick(box, apply);
    for (IntegerField* field :
         {ChartChart3DPercent.get(), ChartView3DOptionsOrthoAngle.get(), ChartView3DOptionsFontZoom.get()})
        BindChange(field->Edit, apply);
    for (QSlider* bar : {ChartView3DOptionsZoom, ChartView3DOptionsRotation, ChartView3DOptionsElevation,
                         ChartView3DOptionsHorizOffset, ChartView3DOptionsVertOffset, ChartView3DOptionsPerspective})
        QObject::connect(bar, &QSlider::valueChanged, bar, gui::Guarded([this] { Chart3DValueChange(); }));
}

void View3DPage::Load3DPage()
{
    const chart::TView3DOptions& options = chart_.View3DOptions;
    // Loading does not check the page flag. It only fills the controls.
    gui::SetChecked(ChartView3D, chart_.View3D());
    ChartChart3DPercent->LoadPositionAndText(chart_.Chart3DPercent());
    gui::SetChecked(ChartView3DOptionsOrthogonal, options.Orthogonal());
    ChartView3DOptionsOrthoAngle->LoadPositionAndText(options.OrthoAngle());
    gui::SetChecked(ChartClipPoints, chart_.ClipPoints());
    gui::SetChecked(ChartView3DOptionsZoomText, options.ZoomText());
    ChartView3DOptionsFontZoom->LoadPositionAndText(options.FontZoom());

    SetPosition(ChartView3DOptionsZoom, options.Zoom());
    SetPosition(ChartView3DOptionsRotation, options.Rotation());
    SetPosition(ChartView3DOptionsElevation, options.Elevation());
    SetPosition(ChartView3DOptionsHorizOffset, options.HorizOffset());
    SetPosition(ChartView3DOptionsVertOffset, options.VertOffset());
    SetPosition(ChartView3DOptionsPerspective, options.Perspective());

    // Setting slider positions does not touch the labels, so they are refreshed here once all six
    // positions are in place.
    EnableView3DControls(chart_.View3D());
    ShowTrackBarValues();
}

void View3DPage::EnableView3DControls(bool view3D)
{
    ChartView3DOptionsOrthogonal->setEnabled(view3D);
    ChartView3DOptionsOrthoAngle->UpDown->setEnabled(view3D);
    ChartView3DOptionsOrthoAngle->Edit->setEnabled(view3D);
    ChartView3DOptionsRotation->setEnabled(view3D);
    ChartView3DOptionsElevation->setEnabled(view3D);
}

// Each label shows its slider's position as a number: Rotation at 345 shows "345".
void View3DPage::ShowTrackBarValues()
{
    const std::pair<QLabel*, QSlider*> pairs[] = {
        {ChartView3DOptionsZoomLabel, ChartView3DOptionsZoom},
        {ChartView3DOptionsRotationLabel, ChartView3DOptionsRotation},
        {ChartView3DOptionsElevationLabel, ChartView3DOptionsElevation},
        {ChartView3DOptionsHorizOffsetLabel, ChartView3DOptionsHorizOffset},
        {ChartView3DOptionsVertOffsetLabel, ChartView3DOptionsVertOffset},
        {ChartView3DOptionsPerspectiveLabel, ChartView3DOptionsPerspective},
    };
    for (const auto& [label, bar] : pairs)
        label->setText(QString::number(bar->value()));
}

// The whole page in a fixed order; an edit whose text is no whole number
// stops it there with the conversion error, the values before it written
// and the value labels as they were.
void View3DPage::Chart3DValueChange()
{
    // While the page is not loaded nothing is written, and the enabled states are left untouched.
    if (!EditorState().PageLoaded[PageId::View3D])
        return;
    chart::TView3DOptions& options = chart_.View3DOptions;
    chart_.View3D = ChartView3D->isChecked();
    chart_.Chart3DPercent = ChartChart3DPercent->Value();
    // View3D is read back from the chart after being written, and that value decides which
    // controls are enabled below.
    const bool view3D = chart_.View3D();
    ChartView3DOptionsOrthogonal->setEnabled(view3D);
    options.Orthogonal = ChartView3DOptionsOrthogonal->isChecked();
    ChartView3DOptionsOrthoAngle->Edit->setEnabled(view3D);
    ChartView3DOptionsOrthoAngle->UpDown->setEnabled(view3D);
    options.OrthoAngle = ChartView3DOptionsOrthoAngle->Value();
    chart_.ClipPoints = ChartClipPoints->isChecked();
    options.ZoomText = ChartView3DOptionsZoomText->isChecked();
    options.FontZoom = ChartView3DOptionsFontZoom->Value();
    // Slider values come from setRange, so Zoom lies in 1–500 and the offsets in −1500 to 1500.
    options.Zoom = ChartView3DOptionsZoom->value();
    ChartView3DOptionsRotation->setEnabled(view3D);
    options.Rotation = ChartView3DOptionsRotation->value();
    ChartView3DOptionsElevation->setEnabled(view3D);
    options.Elevation = ChartView3DOptionsElevation->value();
    options.HorizOffset = ChartView3DOptionsHorizOffset->value();
    options.VertOffset = ChartView3DOptionsVertOffset->value();
    options.Perspective = ChartView3DOptionsPerspective->value();
    ShowTrackBarValues();
}

}  // namespace charteditor
