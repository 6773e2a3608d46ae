#pragma once
// The Export page: copies the edited chart to the clipboard or saves it to a
// file as a bitmap, a metafile or an enhanced metafile, at a width and height
// the user chooses; a file name with the extension of another kind of
// picture (.png, .jpg, ...) gets that kind (ChartPictureFiles.h). A small preview shows the chart as a bitmap with the
// chosen colour depth and black and white setting; those options act on
// the preview only, never on the chart or on what is exported.
#include <memory>

#include <QImage>

#include "charteditor/groups/IntegerField.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;

namespace chart {
class TChart;
}

namespace charteditor {

class ExportPage {
public:
    ExportPage(QGroupBox* page, chart::TChart& chart, const gui::KeyPressHandler& keys);
    ~ExportPage();

    // Copies the chart's current state into the page.
    void LoadExportPage();
    // The editor's activation: "as Bitmap" selected with its options shown,
    // "Keep Aspect Ratio" checked.
    void Activate();

    // Handlers.
    void ChartPictureFormatClick();
    void ChartExportValueChange();
    void ChartWidthKeyUp();
    void ChartHeightKeyUp();
    void PictureCopyClick();
    void PictureSaveClick();
    // Keeps the ratio from the field sender, then back; bound to no control.
    void KeepAspectRatioChange(QObject* sender);

    // The preview's bitmap, in the pixel format it was converted to.
    const QImage& PreviewBitmap() const { return preview_; }

    QTabWidget* PageControl10;
    QWidget* TabSheet45;  // "Picture"
    QGroupBox* GroupBox45;  // "Format"
    QListWidget* ChartPictureFormat;  // 0 "as Bitmap", 1 "as Metafile"
    QTabWidget* PageControl11;
    QWidget* TabPictureOptions;  // "Options"
    QWidget* TabSheet47;  // "Size"
    QLabel* Label59;  // "Color:"
    QComboBox* ChartPixelFormat;
    QCheckBox* ChartMonochrome;
    QGroupBox* PicturePreview;
    QLabel* ChartPreview;
    QCheckBox* MetafileEnhanced;
    std::unique_ptr<IntegerField> ChartWidth;   // with ChartWidthUpDown
    std::unique_ptr<IntegerField> ChartHeight;  // with ChartHeightUpDown
    QCheckBox* KeepAspectRatio;
    QPushButton* PictureCopy;
    QPushButton* PictureSave;

private:
    void CreateOptionsTab();
    void CreateSizeTab(const gui::KeyPressHandler& keys);
    void BindHandlers();
    void ShowFormatOptions(int format);
    void SelectFormat(int format);
    void TakePreviewFromChart();
    void ShowPreview();
    void HeightFromWidth();
    void WidthFromHeight();
    // Runs export at the fields' size, giving the chart its size back after.
    template <typename Export>
    void AtTypedSize(Export exportPicture);

    chart::TChart& chart_;
    QImage preview_;
};

}  // namespace charteditor
