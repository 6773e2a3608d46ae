/*
 * Builds and runs the export page: a Picture tab with a Bitmap/Metafile list, Copy and Save
 * buttons, and a nested tab widget. That tab widget holds Options (pixel format, monochrome,
 * preview, the hidden Enhanced box) and Size (width, height, keep aspect ratio). LoadExportPage
 * draws a preview of the chart at its own size and loads the size fields; afterwards option
 * changes redraw that preview. With Keep Aspect Ratio checked, each key release in one size edit
 * recomputes the other from the chart's current width to height ratio. Copy and Save set the chart
 * to the typed size, draw it, and restore the old size through ChartSizeKeeper.
 */
#include "charteditor/pages/ExportPage.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart/Chart.h"
#include "chart/ChartEnums.h"
#include "chart/metafile/ChartPictures.h"
#include "charteditor/EditorState.h"
#include "charteditor/PictureFileDialog.h"
#include "charteditor/groups/Controls.h"
#include "charteditor/pages/PreviewBitmap.h"
#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/ListClick.h"
#include "gui/UpDown.h"
#include "runtime/Errors.h"

namespace charteditor {
namespace {

// Row numbers of the format list, in the order its two items are added.
constexpr int kAsBitmap = 0;
constexpr int kAsMetafile = 1;
// Upper bound of both size fields.
constexpr int kMaxSize = 5000;
const QSize kPreviewSize(200, 125);

// Runs a handler at every key release in an edit.
class KeyUpFilter : public QObject {
public:
    // The filter is a child of the edit, so it is deleted with it and callers need not keep the
    // pointer.
    KeyUpFilter(QObject* edit, std::function<void()> handler) : QObject(edit), handler_(std::move(handler))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            gui::RunGuarded(handler_);
        // The base filter returns false, so the key release still reaches the edit after the
        // handler has run.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

// Draws the chart laid out at the size of the picture.
metafile::ChartDrawer DrawerOf(chart::TChart& chart)
{
    // The lambda holds the chart by reference; a drawer must not be used after that chart is gone.
    return [&chart](QPainter& painter, const QRect& rect) { chart.DrawKeepingLayout(painter, rect); };
}

// value × (numerator / denominator), the ratio formed first, cut to a whole number.
long long ScaledByRatio(int value, int numerator, int denominator)
{
    if (denominator == 0) {
        if (numerator == 0)
            rt::raiseInvalidOp();
        rt::raiseZeroDivide();
    }
    // Example: 300 × (200 / 400) = 150. A fractional result is cut toward zero, so 301 × 0.5 gives
    // 150. 0 / 0 raises the invalid-operation error, and any other n / 0 raises the zero-divide
    // error.
    const long double ratio = static_cast<long double>(numerator) / denominator;
    return static_cast<long long>(std::trunc(value * ratio));
}

// Gives the chart back its size when it goes out of scope.
class ChartSizeKeeper {
public:
    // The size is copied at construction and written back in the destructor, so it is restored
    // also when an exception propagates out of the export.
    explicit ChartSizeKeeper(chart::TChart& chart) : chart_(chart), width_(chart.Width), height_(chart.Height) {}
    ~ChartSizeKeeper()
    {
        chart_.Width = width_;
        chart_.Height = height_;
    }
    // Not copyable, so only one object restores the size.
    ChartSizeKeeper(const ChartSizeKeeper&) = delete;
    ChartSizeKeeper& operator=(const ChartSizeKeeper&) = delete;

private:
    chart::TChart& chart_;
    int width_;
    int height_;
};

QWidget* AddNamedTab(QTabWidget* tabs, const char* name, const char* caption)
{
    // Created without a parent; addTab makes the tab widget its owner.
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(name));
    tabs->addTab(tab, QString::fromLatin1(caption));
    return tab;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // So the button does not become the default button when it has focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ExportPage::ExportPage(QGroupBox* page, chart::TChart& chart, const gui::KeyPressHandler& keys) : chart_(chart)
{
    auto* pageLayout = new QVBoxLayout(page);
    PageControl10 = new QTabWidget(page);
    PageControl10->setObjectName(QStringLiteral("PageControl10"));
    pageLayout->addWidget(PageControl10);
    TabSheet45 = AddNamedTab(PageControl10, "TabSheet45", "Picture");

    GroupBox45 = MakeGroupBox(TabSheet45, QStringLiteral("GroupBox45"), QStringLiteral("Format"));
    ChartPictureFormat = new QListWidget(GroupBox45);
    ChartPictureFormat->setObjectName(QStringLiteral("ChartPictureFormat"));
    ChartPictureFormat->addItems({QStringLiteral("as Bitmap"), QStringLiteral("as Metafile")});
    // No format is selected until SelectFormat runs from Activate or LoadExportPage.
    ChartPictureFormat->setCurrentRow(-1);
    auto* formatLayout = new QVBoxLayout(GroupBox45);
    formatLayout->addWidget(ChartPictureFormat);
    GroupBox45->setFixedWidth(120);

    PictureCopy = MakeButton(TabSheet45, "PictureCopy", "Copy");
    PictureSave = MakeButton(TabSheet45, "PictureSave", "Save...");
    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox45, 1);
    left->addWidget(PictureCopy);
    left->addWidget(PictureSave);

    PageControl11 = new QTabWidget(TabSheet45);
    PageControl11->setObjectName(QStringLiteral("PageControl11"));
    TabPictureOptions = AddNamedTab(PageControl11, "TabPictureOptions", "Options");
    TabSheet47 = AddNamedTab(PageControl11, "TabSheet47", "Size");
    // The two tabs are filled after their tab widget exists. BindHandlers runs last because it
    // uses the controls they create, such as the size fields' edits.
    CreateOptionsTab();
    CreateSizeTab(keys);

    auto* columns = new QHBoxLayout(TabSheet45);
    columns->addLayout(left);
    columns->addWidget(PageControl11, 1);
    BindHandlers();
}

ExportPage::~ExportPage() = default;

void ExportPage::CreateOptionsTab()
{
    QGridLayout* grid = FormGrid(TabPictureOptions);
    ChartPixelFormat = MakeOptionList(TabPictureOptions, QStringLiteral("ChartPixelFormat"));
    ChartPixelFormat->setEditText(QStringLiteral("ChartPixelFormat"));
    Label59 = new QLabel(QStringLiteral("Color:"), TabPictureOptions);
    Label59->setObjectName(QStringLiteral("Label59"));
    AddFormRow(grid, Label59, ChartPixelFormat);
    ChartMonochrome = MakeCheckBox(TabPictureOptions, QStringLiteral("ChartMonochrome"), QStringLiteral("Monochrome"));
    AddFormRow(grid, ChartMonochrome);

    PicturePreview = MakeGroupBox(TabPictureOptions, QStringLiteral("PicturePreview"), QStringLiteral("Preview"));
    PicturePreview->setFixedSize(kPreviewSize);
    ChartPreview = new QLabel(PicturePreview);
    ChartPreview->setObjectName(QStringLiteral("ChartPreview"));
    ChartPreview->setScaledContents(true);
    auto* previewLayout = new QVBoxLayout(PicturePreview);
    previewLayout->setContentsMargins(2, 2, 2, 2);
    previewLayout->addWidget(ChartPreview);
    AddFormRow(grid, PicturePreview);

    MetafileEnhanced = MakeCheckBox(TabPictureOptions, QStringLiteral("MetafileEnhanced"), QStringLiteral("Enhanced"));
    // Starts checked and hidden; ShowFormatOptions shows it only while the metafile row is
    // selected.
    MetafileEnhanced->setChecked(true);
    MetafileEnhanced->hide();
    AddFormRow(grid, MetafileEnhanced);
    EndForm(grid);
}

void ExportPage::CreateSizeTab(const gui::KeyPressHandler& keys)
{
    QGridLayout* grid = FormGrid(TabSheet47);
    ChartWidth = std::make_unique<IntegerField>(TabSheet47, IntegerFieldSetup{"ChartWidth", "Width:", 0, kMaxSize}, keys);
    ChartHeight =
        std::make_unique<IntegerField>(TabSheet47, IntegerFieldSetup{"ChartHeight", "Height:", 0, kMaxSize}, keys);
    ChartWidth->AddTo(grid);
    ChartHeight->AddTo(grid);
    KeepAspectRatio = MakeCheckBox(TabSheet47, QStringLiteral("KeepAspectRatio"), QStringLiteral("Keep Aspect Ratio"));
    AddFormRow(grid, KeepAspectRatio);
    EndForm(grid);
}

void ExportPage::BindHandlers()
{
    gui::OnListClick(ChartPictureFormat, [this] { ChartPictureFormatClick(); });
    OnSelect(ChartPixelFormat, [this] { ChartExportValueChange(); });
    gui::OnClick(ChartMonochrome, [this] { ChartExportValueChange(); });
    gui::OnClick(MetafileEnhanced, [this] { ChartExportValueChange(); });
    new KeyUpFilter(ChartWidth->Edit, [this] { ChartWidthKeyUp(); });
    new KeyUpFilter(ChartHeight->Edit, [this] { ChartHeightKeyUp(); });
    gui::OnClick(PictureCopy, [this] { PictureCopyClick(); });
    gui::OnClick(PictureSave, [this] { PictureSaveClick(); });
}

void ExportPage::ShowFormatOptions(int format)
{
    // Any other row, such as -1 when nothing is selected, leaves the option controls as they are.
    if (format != kAsBitmap && format != kAsMetafile)
        return;
    PageControl11->setCurrentWidget(TabPictureOptions);
    const bool bitmap = format == kAsBitmap;
    // The pixel format, its label, the monochrome box and the preview apply to a bitmap only; the
    // Enhanced box applies to a metafile only.
    for (QWidget* option : {static_cast<QWidget*>(ChartPixelFormat), static_cast<QWidget*>(ChartMonochrome),
                            static_cast<QWidget*>(PicturePreview), static_cast<QWidget*>(Label59)})
        option->setVisible(bitmap);
    MetafileEnhanced->setVisible(!bitmap);
}

void ExportPage::SelectFormat(int format)
{
    // The list reports the program's selection as a click, which shows the
    // format's options.
    gui::CallNested([this, format] { ChartPictureFormat->setCurrentRow(format); });
    ShowFormatOptions(format);
}

void ExportPage::ChartPictureFormatClick() { ShowFormatOptions(ChartPictureFormat->currentRow()); }

void ExportPage::Activate()
{
    // Opening the page always starts on Bitmap with Keep Aspect Ratio checked.
    SelectFormat(kAsBitmap);
    KeepAspectRatio->setChecked(true);
}

void ExportPage::TakePreviewFromChart()
{
    // The preview is drawn at the chart's own size; the label scales it into the fixed preview
    // box.
    preview_ = metafile::ChartBitmap(DrawerOf(chart_), QSize(chart_.Width, chart_.Height));
    if (ChartMonochrome->isChecked())
        preview_ = MonochromeBitmap(preview_);
}

void ExportPage::ShowPreview() { ChartPreview->setPixmap(QPixmap::fromImage(preview_)); }

void ExportPage::LoadExportPage()
{
    gui::SetChecked(ChartMonochrome, chart_.Monochrome());
    TakePreviewFromChart();
    ShowPreview();
    // The name of the preview's pixel format: a black and white bitmap has
    // one bit per pixel, a bitmap as drawn the device's format.
    const int format = ChartMonochrome->isChecked() ? chart::pf1bit : chart::pfDevice;
    // The enum value is used as a row of ChartPixelFormat, so that list's entries must follow the
    // order of the pixel-format enum.
    ShowOptionText(ChartPixelFormat, ChartPixelFormat->itemText(format));
    SelectFormat(kAsBitmap);
    // Each size field's up-down is positioned before Load, the order the page fields keep for
    // integer values.
    ChartWidth->UpDown->SetPosition(chart_.Width);
    ChartWidth->Load(chart_.Width);
    ChartHeight->UpDown->SetPosition(chart_.Height);
    ChartHeight->Load(chart_.Height);
}

void ExportPage::ChartExportValueChange()
{
    // Until the editor state marks the Export page as loaded, option changes redraw nothing.
    if (!EditorState().PageLoaded[PageId::Export])
        return;
    TakePreviewFromChart();
    // -1, meaning no pixel format is chosen, keeps the drawn (and perhaps monochrome) bitmap
    // unconverted.
    const int format = ChartPixelFormat->currentIndex();
    if (format >= 0)
        preview_ = ToPixelFormat(preview_, format);
    ShowPreview();
}

void ExportPage::HeightFromWidth()
{
    // Example: with the chart at 400 × 200 and 300 typed as width, the height edit shows 300 ×
    // (200 / 400) = 150. A chart width of 0 raises through ScaledByRatio.
    gui::SetText(ChartHeight->Edit, QString::number(ScaledByRatio(ChartWidth->Value(), chart_.Height, chart_.Width)));
}

void ExportPage::WidthFromHeight()
{
    gui::SetText(ChartWidth->Edit, QString::number(ScaledByRatio(ChartHeight->Value(), chart_.Width, chart_.Height)));
}

void ExportPage::ChartWidthKeyUp()
{
    if (KeepAspectRatio->isChecked())
        HeightFromWidth();
}

void ExportPage::ChartHeightKeyUp()
{
    if (KeepAspectRatio->isChecked())
        WidthFromHeight();
}

void ExportPage::KeepAspectRatioChange(QObject* sender)
{
    auto* edit = qobject_cast<gui::LabeledEdit*>(sender);
    if (edit == nullptr || !KeepAspectRatio->isChecked())
        return;
    // Both directions run, the edited field's partner first. Senders other than the two edits with
    // these object names change nothing.
    if (edit->objectName() == QLatin1String("ChartWidth")) {
        HeightFromWidth();
        WidthFromHeight();
    } else if (edit->objectName() == QLatin1String("ChartHeight")) {
        WidthFromHeight();
        HeightFromWidth();
    }
}

template <typename Export>
void ExportPage::AtTypedSize(Export exportPicture)
{
    // The keeper is made before the size changes, so the chart gets its old size back when this
    // returns or raises.
    ChartSizeKeeper keeper(chart_);
    chart_.Width = ChartWidth->Value();
    chart_.Height = ChartHeight->Value();
    exportPicture(DrawerOf(chart_), QSize(chart_.Width, chart_.Height));
}

void ExportPage::PictureCopyClick()
{
    // The format and the Enhanced state are read here and captured by value for the export.
    const int format = ChartPictureFormat->currentRow();
    const bool enhanced = MetafileEnhanced->isChecked();
    AtTypedSize([format, enhanced](const metafile::ChartDrawer& draw, const QSize& size) {
        // With no row selected nothing is copied, though the chart is still resized and restored.
        if (format == kAsBitmap)
            metafile::CopyToClipboardBitmap(draw, size);
        else if (format == kAsMetafile)
            metafile::CopyToClipboardMetafile(draw, size, enhanced);
    });
}

void ExportPage::PictureSaveClick()
{
    const int format = ChartPictureFormat->currentRow();
    if (format != kAsBitmap && format != kAsMetafile)
        return;
    const metafile::PictureKind chosen = format == kAsBitmap                ? metafile::PictureKind::Bitmap
                                         : MetafileEnhanced->isChecked() ? metafile::PictureKind::EnhancedMetafile
                                                                          : metafile::PictureKind::Metafile;
    // If no file is chosen, the click ends before the chart is resized.
    const std::optional<metafile::PictureFile> file = AskPictureFile(chosen);
    if (!file)
        return;
    // AtTypedSize calls the lambda before it returns, while file is still in scope.
    AtTypedSize([&file](const metafile::ChartDrawer& draw, const QSize& size) {
        metafile::SaveChartPicture(draw, size, *file);
    });
}

}  // namespace charteditor
