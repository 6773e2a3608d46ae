/*
 * Builds the Panel page's six tabs (color, borders, margins, gradient, shadow, image), copies the
 * chart's panel settings into them and writes them back. Every control runs the one applier,
 * ChartPanelValueChange. It does nothing until EditorState marks the Panel page loaded, and then
 * writes the whole page into the chart. The browse button also goes through the applier, which
 * hands it to PictureButtonClick; that method uses the button's text as its state, switching
 * between browsing for a picture and clearing it. preview_ holds the picture that the preview
 * label shows.
 */
#include "charteditor/pages/PanelPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "chart/Chart.h"
#include "charteditor/EditorState.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/OptionValue.h"
#include "charteditor/pages/FormRows.h"
#include "charteditor/pages/PageParts.h"
#include "gui/ColorButton.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/UpDown.h"
#include "picture/PictureLoader.h"

namespace charteditor {
namespace {

using namespace chart;

// The button's text is its state: PictureButtonClick compares it against these two strings to
// choose between browse and clear, so the text must only ever be set from them.
const QString kBrowse = QStringLiteral("Browse...");
const QString kClear = QStringLiteral("Clear");
// The preview shows the picture stretched to this size, inside its bevel.
constexpr int kPreviewWidth = 140;
constexpr int kPreviewHeight = 122;

// An integer edit without a caption: the edit and its up-down side by side.
std::unique_ptr<IntegerField> AddBareField(QWidget* host, QGridLayout* grid, const QString& name, int row,
                                           int column, const gui::KeyPressHandler& keys)
{
    // The caption is empty, but the field still makes its label, which is then squeezed to nothing
    // below.
    auto field = std::make_unique<IntegerField>(host, IntegerFieldSetup{name, QString()}, keys);
    auto* pair = new QHBoxLayout;
    // Zero spacing keeps the edit and the up-down touching, as one control.
    pair->setSpacing(0);
    // The empty caption keeps a place of no width instead of lying over
    // the controls above the edit.
    field->Edit->EditLabel()->setFixedWidth(0);
    pair->addWidget(field->Edit->EditLabel());
    pair->addWidget(field->Edit);
    pair->addWidget(field->UpDown);
    // Each field is centred in its cell, so the fields of the margins cross line up on the middle
    // column.
    grid->addLayout(pair, row, column, Qt::AlignCenter);
    return field;
}

// A tab's face is about as light as the palette's light colour, which would
// hide a sunken frame's lower and right edges: draw them a shade between
// the dark edges and the face.
void ShowLightEdgesOnLightFace(QFrame* frame)
{
    // palette() gives a copy; the change takes effect only through setPalette below.
    QPalette palette = frame->palette();
    const QColor dark = palette.color(QPalette::Dark);
    const QColor face = palette.color(QPalette::Window);
    // Each channel is the truncated mean: dark 160 and face 240 give 200.
    palette.setColor(QPalette::Light, QColor((dark.red() + face.red()) / 2, (dark.green() + face.green()) / 2,
                                             (dark.blue() + face.blue()) / 2));
    frame->setPalette(palette);
}

}  // namespace

PanelPage::PanelPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    BuildColorTab(AddTab(page, "Color"));
    BuildBordersTab(AddTab(page, "Borders"), keys);
    BuildMarginsTab(AddTab(page, "Margins"), keys);
    BuildGradientTab(AddTab(page, "Gradient"), keys);
    BuildShadowTab(AddTab(page, "Shadow"), keys);
    BuildImageTab(AddTab(page, "Image"), keys);
    // Bind comes last because it reads every control the builders have just made.
    Bind();
}

PanelPage::~PanelPage() = default;

void PanelPage::BuildColorTab(QWidget* tab)
{
    ChartColor = AddColorRow(tab, "ChartColor", "Color...");
    ChartBackImageInside = AddCheckRow(tab, "ChartBackImageInside", "Back Image Inside");
    EndForm(FormGrid(tab));
}

void PanelPage::BuildBordersTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QWidget(tab);
    ChartBevelInner = AddOptionRow(left, "ChartBevelInner", "Bevel inner:");
    ChartBevelOuter = AddOptionRow(left, "ChartBevelOuter", "Bevel outer:");
    ChartBevelWidth = AddIntegerRow(left, {"ChartBevelWidth", "Width:"}, keys);
    ChartBorderWidth = AddIntegerRow(left, {"ChartBorderWidth", "Separation:"}, keys);
    EndForm(FormGrid(left));

    QGroupBox* border = MakeGroupBox(tab, "ChartBorderGroup", "Border");
    PenGroupSetup setup;
    setup.visibleName = "ChartBorderVisible";
    setup.colorName = "ChartBorderColor";
    setup.width = {"ChartBordWidth", "Width:", 0, 100, "0"};
    setup.styleName = "ChartBorderStyle";
    Border = std::make_unique<PenGroup>(border, setup, keys);
    EndForm(FormGrid(border));

    columns->addWidget(left, 0, Qt::AlignTop);
    columns->addWidget(border, 0, Qt::AlignTop);
    // The stretch takes the spare width, so both columns stay at their natural width on the left.
    columns->addStretch(1);
}

void PanelPage::BuildMarginsTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    // The group box has no title; it only frames the units row and the four margins.
    QGroupBox* group = MakeGroupBox(tab, "ChartMarginsGroup", QString());
    auto* grid = new QGridLayout(group);
    ChartMarginUnits = MakeOptionList(group, "ChartMarginUnits");
    auto* units = new QHBoxLayout;
    units->addWidget(MakeCaption(group, "Units:", ChartMarginUnits));
    units->addWidget(ChartMarginUnits);
    units->addStretch(1);
    // The units row spans all three columns above the margins.
    grid->addLayout(units, 0, 0, 1, 3);
    // The four margins where they lie around the chart.
    ChartMarginTop = AddBareField(group, grid, "ChartMarginTop", 1, 1, keys);
    ChartMarginLeft = AddBareField(group, grid, "ChartMarginLeft", 2, 0, keys);
    ChartMarginRight = AddBareField(group, grid, "ChartMarginRight", 2, 2, keys);
    ChartMarginBottom = AddBareField(group, grid, "ChartMarginBottom", 3, 1, keys);

    auto* layout = new QGridLayout(tab);
    layout->addWidget(group, 0, 0);
    // Stretching the empty row 1 and column 1 keeps the group at its natural size in the top left
    // corner.
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
}

void PanelPage::BuildGradientTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    ChartGradientVisible = AddCheckRow(tab, "ChartGradientVisible", "Visible");
    ChartGradientDirection = AddOptionRow(tab, "ChartGradientDirection", "Direction:");
    ChartGradientStartColor = AddColorRow(tab, "ChartGradientStartColor", "Start...");
    ChartGradientMidColor = MakeColorButton(tab, "ChartGradientMidColor");
    ChartGradientMidColor->setText("Middle...");
    NoMidColor = MakeCheckBox(tab, "NoMidColor", "No Middle");
    auto* middle = new QHBoxLayout;
    middle->addWidget(ChartGradientMidColor);
    middle->addWidget(NoMidColor);
    QGridLayout* grid = FormGrid(tab);
    // NextRow gives the grid's next free row, so the middle row lands below Start and End follows
    // it; the row spans both form columns.
    grid->addLayout(middle, NextRow(grid), 0, 1, 2, Qt::AlignLeft);
    ChartGradientEndColor = AddColorRow(tab, "ChartGradientEndColor", "End...");
    ChartGradientAngle = AddIntegerRow(tab, {"ChartGradientAngle", "Angle:", 0, 360}, keys);
    EndForm(grid);
}

void PanelPage::BuildShadowTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    // The range -1000 to 1000 lets the shadow offsets go negative. The smooth box's name is passed
    // apart from the setup.
    const ShadowGroupSetup setup{"ChartShadowVisible", "ChartShadowColor", "ChartShadowHorizSize",
                                 "ChartShadowVertSize", "ChartShadowSize", -1000, 1000, "1"};
    Shadow = std::make_unique<ShadowGroup>(tab, setup, keys, "ChartShadowSmooth");
    ChartShadowTransparency =
        AddIntegerRow(tab, {"ChartShadowTransparency", "Transparency:", 0, 100, "1"}, keys);
    // The up-downs start at 1, as their edits do.
    for (IntegerField* field : {&Shadow->HorizSize, &Shadow->VertSize, ChartShadowTransparency.get()})
        field->UpDown->SetPosition(1);
    EndForm(FormGrid(tab));
}

void PanelPage::BuildImageTab(QWidget* tab, const gui::KeyPressHandler& keys)
{
    auto* columns = new QHBoxLayout(tab);
    auto* left = new QVBoxLayout;
    ChartImageBrowse = new QPushButton(kBrowse, tab);
    ChartImageBrowse->setObjectName("ChartImageBrowse");
    // Without auto-default, the button does not become the dialog's default button on focus, so
    // Enter does not open the file dialog.
    ChartImageBrowse->setAutoDefault(false);
    ChartImage = new QLabel(tab);
    ChartImage->setObjectName("ChartImage");
    ChartImage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ChartImage->setLineWidth(1);
    ShowLightEdgesOnLightFace(ChartImage);
    ChartImage->setAlignment(Qt::AlignCenter);
    // The fixed size adds the frame on both sides, so the contents area is exactly the preview
    // size: a frame width of 1 gives 142 by 124.
    const int frame = 2 * ChartImage->frameWidth();
    ChartImage->setFixedSize(kPreviewWidth + frame, kPreviewHeight + frame);
    left->addWidget(ChartImageBrowse, 0, Qt::AlignLeft);
    left->addWidget(ChartImage);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    // The entries' order must follow TTeeBackImageMode from pbmStretch to pbmCustom, because the
    // applier casts the chosen index straight to that enum.
    ChartBackImageMode = std::make_unique<RadioGroup>(tab, "ChartBackImageMode", "Style",
                                                      QStringList{"Stretch", "Tile", "Center", "Custom"});
    ChartBackImageTransp = MakeCheckBox(tab, "ChartBackImageTransp", "Transparent");
    QGroupBox* position = MakeGroupBox(tab, "ChartBackImagePosition", "Position");
    ChartBackImageLeft = AddIntegerRow(position, {"ChartBackImageLeft", "Left:", 1, 100, "1"}, keys);
    ChartBackImageTop = AddIntegerRow(position, {"ChartBackImageTop", "Top:", 1, 100, "1"}, keys);
    EndForm(FormGrid(position));
    right->addWidget(ChartBackImageMode->Box);
    right->addWidget(ChartBackImageTransp);
    right->addWidget(position);
    right->addStretch(1);

    columns->addLayout(left);
    columns->addLayout(right);
    columns->addStretch(1);
}

void PanelPage::Bind()
{
    // One handler serves all controls: the applier writes the whole page whichever control fired,
    // and uses the sender only to spot the browse button.
    const SenderHandler apply = [this](QObject* sender) { ChartPanelValueChange(sender); };
    for (gui::ColorButton* button : {ChartColor, Border->Color, ChartGradientStartColor, ChartGradientMidColor,
                                     ChartGradientEndColor, Shadow->Color})
        BindClick(button, apply);
    for (QCheckBox* box : {ChartBackImageInside, Border->Visible, ChartGradientVisible, NoMidColor, Shadow->Visible,
                           Shadow->Smooth, ChartBackImageTransp})
        BindClick(box, apply);
    for (QComboBox* list : {ChartBevelInner, ChartBevelOuter, Border->Style, ChartMarginUnits, ChartGradientDirection})
        BindSelect(list, apply);
    for (IntegerField* field :
         {ChartBevelWidth.get(), ChartBorderWidth.get(), Border->Width.get(), ChartMarginTop.get(),
          ChartMarginLeft.get(), ChartMarginRight.get(), ChartMarginBottom.get(), ChartGradientAngle.get(),
          &Shadow->HorizSize, &Shadow->VertSize, ChartShadowTransparency.get(), ChartBackImageLeft.get(),
          ChartBackImageTop.get()})
        BindChange(field->Edit, apply);
    // The browse button is passed as the sender itself, which is how the applier knows to run
    // PictureButtonClick.
    gui::OnClick(ChartImageBrowse, [this] { ChartPanelValueChange(ChartImageBrowse); });
    // The radio group passes its box as the sender; the applier does not test for it.
    ChartBackImageMode->OnClick([this] { ChartPanelValueChange(ChartBackImageMode->Box); });
}

void PanelPage::LoadPanelPage()
{
    ChartColor->SetColor(chart_.Color());
    gui::SetChecked(ChartBackImageInside, chart_.BackImageInside());
    // ShowOptionText shows the name without selecting an entry, so the applier leaves that
    // property unchanged until the user picks one.
    ShowOptionText(ChartBevelInner, OptionName(chart_.BevelInner()));
    ShowOptionText(ChartBevelOuter, OptionName(chart_.BevelOuter()));
    ChartBevelWidth->LoadPositionAndText(chart_.BevelWidth());
    ChartBorderWidth->LoadPositionAndText(chart_.BorderWidth());
    gui::SetChecked(Border->Visible, chart_.Border.Visible());
    Border->Color->SetColor(chart_.Border.Color());
    ShowOptionText(Border->Style, OptionName(chart_.Border.Style()));
    Border->Width->LoadPositionAndText(chart_.Border.Width());
    ShowOptionText(ChartMarginUnits, OptionName(chart_.MarginUnits()));
    ChartMarginLeft->LoadPositionAndText(chart_.MarginLeft());
    ChartMarginRight->LoadPositionAndText(chart_.MarginRight());
    ChartMarginTop->LoadPositionAndText(chart_.MarginTop());
    ChartMarginBottom->LoadPositionAndText(chart_.MarginBottom());

    const TTeeGradient& gradient = chart_.Gradient;
    gui::SetChecked(ChartGradientVisible, gradient.Visible());
    ShowOptionText(ChartGradientDirection, OptionName(gradient.Direction()));
    ChartGradientStartColor->SetColor(gradient.StartColor());
    ChartGradientMidColor->SetColor(gradient.MidColor());
    ChartGradientEndColor->SetColor(gradient.EndColor());
    ChartGradientAngle->LoadPositionAndText(gradient.Angle());

    const TTeeShadow& shadow = chart_.Shadow;
    gui::SetChecked(Shadow->Visible, shadow.Visible());
    Shadow->Color->SetColor(shadow.Color());
    gui::SetChecked(Shadow->Smooth, shadow.Smooth());
    Shadow->HorizSize.LoadPositionAndText(shadow.HorizSize());
    Shadow->VertSize.LoadPositionAndText(shadow.VertSize());
    ChartShadowTransparency->LoadPositionAndText(shadow.Transparency());

    // The preview takes the chart's current picture; a null picture clears the label.
    ShowPreview(chart_.BackImage.Graphic->picture);
    gui::SetChecked(ChartBackImageTransp, chart_.BackImageTransp());
    ChartBackImageLeft->LoadPositionAndText(chart_.BackImage.Left());
    ChartBackImageTop->LoadPositionAndText(chart_.BackImage.Top());
    // The chart's mode picks the radio entry by its ordinal, the same order the applier casts
    // back.
    ChartBackImageMode->SetItemIndex(chart_.BackImageMode());
}

// The whole page in a fixed order; an edit whose text is no whole number
// stops it there with the conversion error, the values before it written.
void PanelPage::ChartPanelValueChange(QObject* sender)
{
    // Until the page is marked loaded, nothing is written, so control changes made while loading
    // cannot write half-loaded values back.
    if (!EditorState().PageLoaded[PageId::Panel])
        return;
    // Every value is read from its control, not from the sender.
    chart_.Color = ChartColor->Color();
    chart_.BackImageInside = ChartBackImageInside->isChecked();
    // A list writes nothing while it shows a loaded name with no entry selected.
    WriteSelectedOption(chart_.BevelInner, ChartBevelInner);
    WriteSelectedOption(chart_.BevelOuter, ChartBevelOuter);
    chart_.BevelWidth = ChartBevelWidth->Value();
    chart_.BorderWidth = ChartBorderWidth->Value();
    chart_.Border.Visible = Border->Visible->isChecked();
    chart_.Border.Color = Border->Color->Color();
    WriteSelectedOption(chart_.Border.Style, Border->Style);
    chart_.Border.Width = Border->Width->Value();
    WriteSelectedOption(chart_.MarginUnits, ChartMarginUnits);
    chart_.MarginLeft = ChartMarginLeft->Value();
    chart_.MarginRight = ChartMarginRight->Value();
    chart_.MarginTop = ChartMarginTop->Value();
    chart_.MarginBottom = ChartMarginBottom->Value();

    TTeeGradient& gradient = chart_.Gradient;
    WriteSelectedOption(gradient.Direction, ChartGradientDirection);
    gradient.Visible = ChartGradientVisible->isChecked();
    gradient.StartColor = ChartGradientStartColor->Color();
    // The button's colour is written first and replaced below when No Middle is checked, so that
    // box wins over the button.
    gradient.MidColor = ChartGradientMidColor->Color();
    if (NoMidColor->isChecked())
        gradient.MidColor = QColor();  // no middle colour
    gradient.EndColor = ChartGradientEndColor->Color();
    gradient.Angle = ChartGradientAngle->Value();

    TTeeShadow& shadow = chart_.Shadow;
    shadow.Visible = Shadow->Visible->isChecked();
    shadow.Color = Shadow->Color->Color();
    shadow.Smooth = Shadow->Smooth->isChecked();
    shadow.HorizSize = Shadow->HorizSize.Value();
    shadow.VertSize = Shadow->VertSize.Value();
    shadow.Transparency = ChartShadowTransparency->Value();

    // Only the browse button runs PictureButtonClick, and only after all values above are written.
    // A false result, the Clear case, stops here and leaves transparency, position and mode
    // unwritten.
    if (sender == ChartImageBrowse && !PictureButtonClick())
        return;
    chart_.BackImageTransp = ChartBackImageTransp->isChecked();
    chart_.BackImage.Left = ChartBackImageLeft->Value();
    chart_.BackImage.Top = ChartBackImageTop->Value();
    // An index outside pbmStretch to pbmCustom leaves the mode unchanged.
    const int mode = ChartBackImageMode->ItemIndex();
    if (mode >= pbmStretch && mode <= pbmCustom)
        chart_.BackImageMode = static_cast<TTeeBackImageMode>(mode);
}

bool PanelPage::PictureButtonClick()
{
    // For Clear, the button reverts to Browse, the preview empties and the chart gets an empty
    // image value; false tells the applier to stop.
    if (ChartImageBrowse->text() == kClear) {
        ChartImageBrowse->setText(kBrowse);
        ShowPreview(nullptr);
        chart_.BackImage.Graphic = ImageValue();
        return false;
    }
    // Any other text does nothing and lets the applier go on.
    if (ChartImageBrowse->text() != kBrowse)
        return true;
    const QString fileName = gui::dialogs().OpenPicture();
    // An empty name changes nothing and lets the applier continue.
    if (fileName.isEmpty())
        return true;
    // A file that cannot be read raises its error here, before the preview
    // or the chart has changed. The preview and the chart share the one
    // picture read (pictures are never changed once read).
    picture::PicturePtr picture = picture::LoadPictureFromFile(fileName);
    ShowPreview(picture);
    chart_.BackImage.Graphic = ImageValue(picture);
    // The next click then clears the picture. Click Browse and pick a file, and the button reads
    // Clear; click again and it reads Browse.
    ChartImageBrowse->setText(kClear);
    return true;
}

void PanelPage::ShowPreview(picture::PicturePtr picture)
{
    // preview_ keeps the shown picture for as long as it is shown, and each call replaces it.
    preview_ = std::move(picture);
    if (preview_ == nullptr) {
        ChartImage->clear();
        return;
    }
    // The picture is rendered at exactly the preview size, which fits the label's contents area
    // set in BuildImageTab.
    ChartImage->setPixmap(QPixmap::fromImage(preview_->ToImage(QSize(kPreviewWidth, kPreviewHeight))));
}

}  // namespace charteditor
