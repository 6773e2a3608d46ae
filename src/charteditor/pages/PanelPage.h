#pragma once
// The Panel page: six tabs that show and change the chart's panel (colour,
// bevels and border, margins, gradient, shadow) and its background picture.
// The picture button "Browse..." loads a picture file into the preview and
// into the chart; it then reads "Clear" and removes the picture again.
#include <memory>

#include "charteditor/groups/IntegerField.h"
#include "charteditor/groups/PenGroup.h"
#include "charteditor/groups/RadioGroup.h"
#include "charteditor/groups/ShadowGroup.h"
#include "picture/Picture.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QObject;
class QPushButton;
class QTabWidget;

namespace chart {
class TChart;
}
namespace gui {
class ColorButton;
}

namespace charteditor {

class PanelPage {
public:
    PanelPage(QTabWidget* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~PanelPage();

    // Copies the chart's panel into the controls and its background picture
    // into the preview.
    void LoadPanelPage();
    // Writes the whole page into the chart; when sender is the picture
    // button, also loads or removes the background picture.
    void ChartPanelValueChange(QObject* sender);

    // The picture the preview shows, null for none.
    const picture::PicturePtr& PreviewPicture() const { return preview_; }

    // Tab "Color".
    gui::ColorButton* ChartColor;
    QCheckBox* ChartBackImageInside;
    // Tab "Borders".
    QComboBox* ChartBevelInner;
    QComboBox* ChartBevelOuter;
    std::unique_ptr<IntegerField> ChartBevelWidth;
    std::unique_ptr<IntegerField> ChartBorderWidth;
    std::unique_ptr<PenGroup> Border;  // ChartBorderVisible, ChartBorderColor, ChartBordWidth, ChartBorderStyle
    // Tab "Margins".
    QComboBox* ChartMarginUnits;
    std::unique_ptr<IntegerField> ChartMarginTop;
    std::unique_ptr<IntegerField> ChartMarginLeft;
    std::unique_ptr<IntegerField> ChartMarginRight;
    std::unique_ptr<IntegerField> ChartMarginBottom;
    // Tab "Gradient".
    QCheckBox* ChartGradientVisible;
    QComboBox* ChartGradientDirection;
    gui::ColorButton* ChartGradientStartColor;
    gui::ColorButton* ChartGradientMidColor;
    QCheckBox* NoMidColor;
    gui::ColorButton* ChartGradientEndColor;
    std::unique_ptr<IntegerField> ChartGradientAngle;
    // Tab "Shadow".
    std::unique_ptr<ShadowGroup> Shadow;  // ChartShadowVisible, ...Smooth, ...Color, ...HorizSize, ...VertSize
    std::unique_ptr<IntegerField> ChartShadowTransparency;
    // Tab "Image".
    QPushButton* ChartImageBrowse;
    QLabel* ChartImage;
    std::unique_ptr<RadioGroup> ChartBackImageMode;
    QCheckBox* ChartBackImageTransp;
    std::unique_ptr<IntegerField> ChartBackImageLeft;
    std::unique_ptr<IntegerField> ChartBackImageTop;

private:
    void BuildColorTab(QWidget* tab);
    void BuildBordersTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildMarginsTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildGradientTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildShadowTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void BuildImageTab(QWidget* tab, const gui::KeyPressHandler& keys);
    void Bind();
    // The picture button's part of the write-back; false when the picture
    // was removed, which ends the write-back.
    bool PictureButtonClick();
    void ShowPreview(picture::PicturePtr picture);

    chart::TChart& chart_;
    picture::PicturePtr preview_;
};

}  // namespace charteditor
