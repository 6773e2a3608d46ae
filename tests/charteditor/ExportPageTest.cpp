// The Export page, driven from the graph window's "Edit graph" on a
// histogram whose chart is 400 x 300 pixels.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "EditorTestSupport.h"
#include "chart/metafile/ChartPictures.h"
#include "charteditor/pages/ExportPage.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using charteditor::ExportPage;
using Kind = gui::ScriptedDialogs::Kind;

// Opens the editor on a histogram whose chart is 400 x 300, chooses
// "Export" and runs body.
void OnExportPage(const std::function<void(TfrmUrediGraf&, ExportPage&)>& body)
{
    // The size is set on the edited chart before "Export" is pressed, so the page loads 400 x 300
    // whatever size the histogram had. Every size check in this file compares against these two
    // numbers.
    editortest::EditHistogram([&](TfrmUrediGraf& editor) {
        editor.Chart().Width = 400;
        editor.Chart().Height = 300;
        editortest::Press(editor, "Export");
        // editor.Export() is taken only after the press, so body receives a page that has already
        // loaded the chart's values.
        body(editor, editor.Export());
    });
}

// Clicks the centre of the row's rectangle on the list's viewport instead of setting the current
// row in code, so the list reacts as it would to a user's click. Row 0 is the bitmap format and
// row 1 the metafile format in the tests below.
void ClickFormat(ExportPage& page, int row)
{
    QListWidget* list = page.ChartPictureFormat;
    const QRect at = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
}

// Writes both fields with setText rather than with typed keys. The tests call it to put the fields
// back to a known pair before they type or export.
void SetSize(ExportPage& page, const QString& width, const QString& height)
{
    page.ChartWidth->Edit->setText(width);
    page.ChartHeight->Edit->setText(height);
}

// Returns false at the first pixel that is not exactly black or white, and true for an empty
// image. Callers convert to Format_RGB32 first, so mono, indexed and 16-bit previews all yield
// comparable opaque values.
bool BlackOrWhiteOnly(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // qRgb gives alpha 255, as pixel() does on a Format_RGB32 image, so the match is
            // exact: a near-black pixel such as (1, 1, 1) already fails.
            if (c != qRgb(0, 0, 0) && c != qRgb(255, 255, 255))
                return false;
        }
    return true;
}

// Some pixel that is neither grey nor white: the chart's coloured bars.
bool HasColour(const QImage& image)
{
    // QColor saturation runs from 0 to 255. Greys and white have 0 and pale tints stay low: (200,
    // 180, 180) gives (200 - 180) / 200 * 255, about 25, while pure red gives 255. Only strongly
    // coloured pixels pass the threshold of 100, and an empty image returns false.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 100)
                return true;
        }
    return false;
}

// Returns at most count bytes from the start of the file, or an empty array when the file cannot
// be opened, so a missing file fails any comparison with an expected prefix.
QByteArray Head(const QString& fileName, int count)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(count);
}

// Reads four bytes starting at `at` as a little-endian value. Each byte passes through quint8 so
// that a byte above 127 does not sign-extend into the upper bits; for example, 01 00 00 00 gives
// 1. The array must hold at least at + 4 bytes.
quint32 U32(const QByteArray& bytes, int at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16 |
           quint32(quint8(bytes[at + 3])) << 24;
}

// A file that stands for a picture saved before: "the picture saved before".
bool WriteSavedBefore(const QString& fileName)
{
    // The marker text is later read back with Head to show that a refused or failed export left
    // the file untouched. Callers ASSERT the result, so no test goes on against a file that was
    // never written.
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write("the picture saved before") > 0;
}

// An independent program opens the file and converts it; true when it did.
bool Converts(const QString& program, const QStringList& arguments, const QString& output)
{
    // Requires a normal exit with code 0 within 30 seconds and a non-empty output file. If the
    // program cannot be started, waitForFinished returns false and the check fails.
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
           QFileInfo(output).size() > 0;
}

TEST(ExportPage, LoadsTheChartsSizeAsBitmapAndTheDevicesPixelFormat)
{
    OnExportPage([](TfrmUrediGraf& editor, ExportPage& page) {
        EXPECT_TRUE(editor.PageControlExport->isVisible());
        EXPECT_EQ(page.ChartWidth->Edit->text(), "400");
        EXPECT_EQ(page.ChartHeight->Edit->text(), "300");
        EXPECT_EQ(page.ChartWidth->UpDown->Position(), 400);
        EXPECT_EQ(page.ChartHeight->UpDown->Max(), 5000);
        EXPECT_EQ(page.ChartWidth->Edit->EditLabel()->text(), "Width:");
        EXPECT_EQ(page.ChartPictureFormat->currentRow(), 0);
        // The list shows "Device" while no entry is current (index -1), so the text is there
        // without a row having been chosen.
        EXPECT_EQ(page.ChartPixelFormat->currentText(), "Device");
        EXPECT_EQ(page.ChartPixelFormat->currentIndex(), -1);
        EXPECT_TRUE(page.KeepAspectRatio->isChecked());
        EXPECT_TRUE(page.MetafileEnhanced->isChecked());
        // The enhanced box is checked but hidden while the bitmap format is selected.
        EXPECT_TRUE(page.MetafileEnhanced->isHidden());
        EXPECT_FALSE(page.ChartMonochrome->isChecked());
        // The preview widget is 200 x 125, while the bitmap behind it keeps the chart's full 400 x
        // 300.
        EXPECT_EQ(page.PicturePreview->size(), QSize(200, 125));
        EXPECT_EQ(page.PreviewBitmap().size(), QSize(400, 300));
        EXPECT_EQ(page.PageControl11->currentWidget(), page.TabPictureOptions);
        EXPECT_EQ(page.PictureSave->text(), "Save...");
    });
}

TEST(ExportPage, KeepAspectRatioFollowsEachKeyReleaseWithTheTruncatedRatio)
{
    // Each case resets the fields to 400 x 300, sets the box, types over one field and reads the
    // other. Truncation shows in the third row: width 7 gives 7 * 300 / 400 = 5.25, kept as 5.
    // With the box off, typing 800 leaves the height at 300.
    struct Case {
        const char* field;
        const char* typed;
        const char* other;  // the other field afterwards
        bool keep;
    } const cases[] = {
        {"ChartWidth", "800", "600", true},
        {"ChartHeight", "100", "133", true},  // Trunc(100 * (400 / 300))
        {"ChartWidth", "7", "5", true},
        {"ChartWidth", "800", "300", false},
    };
    OnExportPage([&](TfrmUrediGraf&, ExportPage& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            SetSize(page, "400", "300");
            page.KeepAspectRatio->setChecked(c.keep);
            const bool width = QString(c.field) == "ChartWidth";
            editortest::TypeOver(width ? page.ChartWidth->Edit : page.ChartHeight->Edit, c.typed);
            EXPECT_EQ((width ? page.ChartHeight->Edit : page.ChartWidth->Edit)->text(), c.other);
        }
        // The arrows change only their own field.
        SetSize(page, "400", "300");
        page.KeepAspectRatio->setChecked(true);
        // The arrow raises the width to 401 and the height stays 300 even with the box checked, so
        // only typed key releases apply the ratio.
        page.ChartWidth->UpDown->Click(gui::UpDownButton::Up);
        EXPECT_EQ(page.ChartWidth->Edit->text(), "401");
        EXPECT_EQ(page.ChartHeight->Edit->text(), "300");
    });
}

TEST(ExportPage, AFieldThatIsNoWholeNumberGivesTheConversionErrorAndExportsNothing)
{
    // The scope is created before the editor opens, so the page's error messages are recorded and
    // can be read back with Texts(Kind::Error).
    gui::ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        // At a key release the other field keeps its text.
        SetSize(page, "400", "300");
        // A lone "-" is not a whole number. One error is expected, quoting the text between
        // doubled single quotes, and the height keeps its 300 instead of being recomputed from the
        // width.
        editortest::TypeOver(page.ChartWidth->Edit, "-");
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"''-'' is not a valid integer value"});
        EXPECT_EQ(page.ChartHeight->Edit->text(), "300");

        // The recorded messages are cleared so that the next check counts only those raised by
        // Copy and Save.
        dialogs->ClearCalls();
        // A marker text on the clipboard tells a Copy that stopped at the error apart from one
        // that replaced the clipboard with an image.
        QGuiApplication::clipboard()->setText("before");
        // An empty width with a valid height: Copy and Save are each expected to raise the same
        // error for the empty text, two in all, and neither may export anything.
        SetSize(page, "", "700");
        page.PictureCopy->click();
        const QString file = dir.filePath("chart.bmp");
        dialogs->QueueFileName(file);
        page.PictureSave->click();

        EXPECT_EQ(dialogs->Texts(Kind::Error),
                  QStringList({"'''' is not a valid integer value", "'''' is not a valid integer value"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
        EXPECT_FALSE(QFile::exists(file));
        // After both refused exports the chart still has its 400 x 300.
        EXPECT_EQ(editor.Chart().Width, 400);
        EXPECT_EQ(editor.Chart().Height, 300);
    });
}

TEST(ExportPage, CopyPutsThePictureOfTheTypedSizeOnTheClipboardAndLeavesTheChartsSize)
{
    OnExportPage([](TfrmUrediGraf& editor, ExportPage& page) {
        // Copy renders at the typed 1000 x 700, not at the chart's 400 x 300, and the chart is
        // expected to have its own size again afterwards.
        SetSize(page, "1000", "700");
        page.PictureCopy->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(1000, 700));
        EXPECT_TRUE(HasColour(copied));
        EXPECT_EQ(editor.Chart().Width, 400);
        EXPECT_EQ(editor.Chart().Height, 300);

        // Each metafile option must leave its own MIME type on the clipboard: with the enhanced
        // box checked it is EmfMimeType, with the box unchecked it is WmfMimeType.
        struct {
            bool enhanced;
            const char* mime;
        } const metafiles[] = {{true, metafile::EmfMimeType}, {false, metafile::WmfMimeType}};
        // Row 1 chooses the metafile format, so the Copy clicks below export metafiles instead of
        // a bitmap.
        ClickFormat(page, 1);
        for (const auto& m : metafiles) {
            page.MetafileEnhanced->setChecked(m.enhanced);
            page.PictureCopy->click();
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            // ASSERT_NE returns from the lambda when the clipboard has no MIME data, so data is
            // never dereferenced as null.
            ASSERT_NE(data, nullptr);
            EXPECT_TRUE(data->hasFormat(m.mime)) << m.mime;
        }
        EXPECT_EQ(editor.Chart().Width, 400);
    });
}

// What `file` says a file is, and for a bitmap ImageMagick's format and size.
QString FileSays(const QString& fileName)
{
    // --brief drops the file name from the answer and leaves only the description. Callers compare
    // just its start, because the description goes on with details such as the picture's size.
    QProcess p;
    p.start("file", {"--brief", fileName});
    // The result of waitForFinished is not checked: a missing or hung program yields empty output,
    // which then fails the caller's comparison.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString IdentifySays(const QString& fileName)
{
    QProcess p;
    // "%m %wx%h" prints the format tag and the size, for example "PNG 500x350". A bitmap written
    // by the page is expected to report BMP3.
    p.start("identify", {"-format", "%m %wx%h", fileName});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A file's content matches its name: a name with the extension of a kind
// of picture gets that kind whatever the list says, any other name the
// list's kind with its extension. Independent readers check each file.
TEST(ExportPage, SaveWritesTheKindTheNameAsksForAndAddsTheListsExtension)
{
    // Row numbers of the two entries in the picture-format list.
    constexpr int kBitmap = 0, kMetafile = 1;
    struct Case {
        int format;
        bool enhanced;
        const char* typed;
        const char* written;
        const char* fileSays;  // the start of `file`'s answer
        const char* identifySays;  // for bitmaps
    };
    // The rows show the naming rules at work. The extension check ignores case, so chart3.JPG
    // stays a JPEG. "run.v2" has no picture extension and so gets ".bmp" appended. chart5.emf
    // becomes an enhanced metafile although the bitmap row is chosen.
    const Case cases[] = {
        {kBitmap, true, "chart", "chart.bmp", "PC bitmap", "BMP3 500x350"},
        {kBitmap, true, "chart2.png", "chart2.png", "PNG image data", "PNG 500x350"},
        {kBitmap, true, "chart3.JPG", "chart3.JPG", "JPEG image data", "JPEG 500x350"},
        {kBitmap, true, "chart4.jpeg", "chart4.jpeg", "JPEG image data", "JPEG 500x350"},
        {kBitmap, true, "chart5.emf", "chart5.emf", "Windows Enhanced Metafile", nullptr},
        {kBitmap, true, "run.v2", "run.v2.bmp", "PC bitmap", "BMP3 500x350"},
        {kMetafile, true, "chart6", "chart6.emf", "Windows Enhanced Metafile", nullptr},
        {kMetafile, true, "chart7.wmf", "chart7.wmf", "Windows metafile", nullptr},
        {kMetafile, false, "chart8", "chart8.wmf", "Windows metafile", nullptr},
        {kMetafile, false, "chart9.emf", "chart9.emf", "Windows Enhanced Metafile", nullptr},
        {kMetafile, false, "chart10.png", "chart10.png", "PNG image data", "PNG 500x350"},
        {kMetafile, false, "chart11.bmp", "chart11.bmp", "PC bitmap", "BMP3 500x350"},
    };
    gui::ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        // 500 x 350 differs from the chart's 400 x 300, so identify's size shows that the export
        // used the typed size.
        SetSize(page, "500", "350");
        QStringList written;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            ClickFormat(page, c.format);
            page.MetafileEnhanced->setChecked(c.enhanced);
            // The typed name is joined to the temporary folder, so every file lands where the
            // listing below looks.
            dialogs->QueueFileName(dir.filePath(c.typed));
            page.PictureSave->click();

            const QString file = dir.filePath(c.written);
            written << c.written;
            // FileSays runs a second time only to put the full answer into the failure message.
            EXPECT_TRUE(FileSays(file).startsWith(c.fileSays)) << FileSays(file).toStdString();
            if (c.identifySays != nullptr)
                EXPECT_EQ(IdentifySays(file), c.identifySays);
            // Metafiles get no identify check; instead an independent converter must turn each one
            // into a non-empty SVG. The scratch SVG is removed on every pass, so the folder
            // listing below holds only exported files.
            const QString svg = dir.filePath("check.svg");
            if (QString(c.fileSays) == "Windows Enhanced Metafile")
                EXPECT_TRUE(Converts("emf2svg-conv", {"-i", file, "-o", svg}, svg));
            if (QString(c.fileSays) == "Windows metafile")
                EXPECT_TRUE(Converts("wmf2svg", {"-o", svg, file}, svg));
            QFile::remove(svg);
        }
        EXPECT_TRUE(dialogs->Texts(Kind::Error).isEmpty());
        // Sorted so it can be compared with the folder listing, which must hold exactly the twelve
        // names: no doubled extension, no leftover SVG, and no second file under the typed name.
        written.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), written);
        // Every save rendered at 500 x 350, yet the chart is expected back at its own 400 x 300.
        EXPECT_EQ(editor.Chart().Width, 400);
        EXPECT_EQ(editor.Chart().Height, 300);

        // Cancelled: nothing.
        dialogs->QueueFileName(QString());
        // With an empty name queued, Save must write nothing, so the listing stays as it was.
        page.PictureSave->click();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), written);
    });
}

// The dialog lists every kind, the list's first, and adds its extension.
TEST(ExportPage, TheSaveDialogListsTheKindsWithTheListsFirst)
{
    gui::ScriptedDialogsScope dialogs;
    OnExportPage([&](TfrmUrediGraf&, ExportPage& page) {
        // The PNG and JPEG entries keep their place in every filter. Only the chosen kind moves to
        // the front; the others follow in the order Bitmaps, PNG, JPEG, Enhanced Metafiles,
        // Metafiles, and All files stays last.
        const char* const others = "PNG pictures (*.png);;JPEG pictures (*.jpg *.jpeg);;";
        struct {
            int format;
            bool enhanced;
            QString filter;
            const char* suffix;
        } const cases[] = {
            {0, true, QString("Bitmaps (*.bmp);;") + others + "Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;All files (*)", "bmp"},
            {1, true, QString("Enhanced Metafiles (*.emf);;Bitmaps (*.bmp);;") + others + "Metafiles (*.wmf);;All files (*)", "emf"},
            {1, false, QString("Metafiles (*.wmf);;Bitmaps (*.bmp);;") + others + "Enhanced Metafiles (*.emf);;All files (*)", "wmf"},
        };
        for (const auto& c : cases) {
            ClickFormat(page, c.format);
            page.MetafileEnhanced->setChecked(c.enhanced);
            page.PictureSave->click();
            // Last() is the most recent dialog request. Its default suffix is the extension of the
            // first filter entry: bmp, emf or wmf.
            EXPECT_EQ(dialogs->Last().kind, Kind::SavePictureFileName);
            EXPECT_EQ(dialogs->Last().filter, c.filter);
            EXPECT_EQ(dialogs->Last().defaultSuffix, c.suffix);
        }
    });
}

// A name the dialog did not show (its extension added) replaces an
// existing file only when the user confirms.
TEST(ExportPage, AnAddedExtensionReplacesAFileOnlyWhenConfirmed)
{
    gui::ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    // The existing file is chart.bmp while the dialog returns "chart", so the name matches it only
    // after the page adds ".bmp".
    const QString existing = dir.filePath("chart.bmp");
    ASSERT_TRUE(WriteSavedBefore(existing));
    OnExportPage([&](TfrmUrediGraf&, ExportPage& page) {
        ClickFormat(page, 0);
        dialogs->QueueFileName(dir.filePath("chart"));
        // Refusing keeps the marker text. The question quotes the full path, extension included,
        // in double quotes.
        dialogs->QueueConfirm(false);
        page.PictureSave->click();
        EXPECT_EQ(dialogs->Texts(Kind::Confirm), QStringList{"\"" + existing + "\" already exists. Replace it?"});
        EXPECT_EQ(Head(existing, 100), "the picture saved before");

        dialogs->QueueFileName(dir.filePath("chart"));
        dialogs->QueueConfirm(true);
        page.PictureSave->click();
        // Accepting replaces the file with a real bitmap, whose first two bytes are "BM", the BMP
        // signature.
        EXPECT_EQ(Head(existing, 2), "BM");
    });
}

TEST(ExportPage, AFailedSaveReportsTheReasonAndGivesTheChartItsSizeBack)
{
    gui::ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        SetSize(page, "600", "450");
        // The folder does not exist, so the file cannot be created. Exactly one error starting
        // with "Cannot create file" is expected, and the chart is back at 400 x 300 although the
        // export used 600 x 450.
        dialogs->QueueFileName(dir.filePath("no-such-folder/chart.bmp"));
        page.PictureSave->click();
        const QStringList errors = dialogs->Texts(Kind::Error);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().startsWith("Cannot create file")) << errors.front().toStdString();
        EXPECT_EQ(editor.Chart().Width, 400);
        EXPECT_EQ(editor.Chart().Height, 300);
    });
}

TEST(ExportPage, TheFormatsOptionsShowWithItsChoiceAndComingBackSelectsAsBitmap)
{
    OnExportPage([](TfrmUrediGraf& editor, ExportPage& page) {
        // The other tab is made current first, so the test can see that choosing a format switches
        // back to the picture options.
        page.PageControl11->setCurrentWidget(page.TabSheet47);
        ClickFormat(page, 1);
        EXPECT_EQ(page.PageControl11->currentWidget(), page.TabPictureOptions);
        // The static_cast gives the initializer list one element type, QWidget*. For a metafile,
        // the pixel-format list, its label, the monochrome box and the preview are hidden, and the
        // enhanced box shows.
        for (QWidget* option : {static_cast<QWidget*>(page.ChartPixelFormat), static_cast<QWidget*>(page.Label59),
                                static_cast<QWidget*>(page.ChartMonochrome),
                                static_cast<QWidget*>(page.PicturePreview)})
            EXPECT_TRUE(option->isHidden()) << option->objectName().toStdString();
        EXPECT_FALSE(page.MetafileEnhanced->isHidden());

        // Leaving for Legend and pressing Export again reloads the page: row 0 is selected, the
        // bitmap controls show and the enhanced box is hidden once more.
        editortest::Press(editor, "Legend");
        editortest::Press(editor, "Export");
        EXPECT_EQ(page.ChartPictureFormat->currentRow(), 0);
        EXPECT_FALSE(page.ChartPixelFormat->isHidden());
        EXPECT_FALSE(page.PicturePreview->isHidden());
        EXPECT_TRUE(page.MetafileEnhanced->isHidden());
    });
}

TEST(ExportPage, EachPixelFormatConvertsThePreviewOnly)
{
    // 4bit expects Format_Indexed8 because QImage has no four-bit format. The colour bound of 16
    // is what tells it apart from 8bit.
    struct Case {
        const char* entry;
        QImage::Format format;
        int maxColours;  // 0: not counted
    } const cases[] = {
        {"1bit", QImage::Format_Mono, 2},        {"4bit", QImage::Format_Indexed8, 16},
        {"8bit", QImage::Format_Indexed8, 256},  {"15bit", QImage::Format_RGB555, 0},
        {"16bit", QImage::Format_RGB16, 0},      {"24bit", QImage::Format_RGB888, 0},
        {"32bit", QImage::Format_RGB32, 0},
    };
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        // A copy of the preview taken before any choice. It serves as the reference for the 15-bit
        // check and for the format that "Device" returns to.
        const QImage asDrawn = page.PreviewBitmap();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            editortest::Choose(page.ChartPixelFormat, c.entry);
            const QImage& preview = page.PreviewBitmap();
            EXPECT_EQ(preview.format(), c.format);
            EXPECT_EQ(preview.size(), QSize(400, 300));
            // colorCount has meaning only for indexed images, so the bound is checked just for
            // those.
            if (c.maxColours > 0 && preview.format() == QImage::Format_Indexed8) {
                EXPECT_LE(preview.colorCount(), c.maxColours);
            }
        }
        editortest::Choose(page.ChartPixelFormat, "1bit");
        EXPECT_TRUE(BlackOrWhiteOnly(page.PreviewBitmap().convertToFormat(QImage::Format_RGB32)));
        // 15 bits keep five bits of each colour.
        editortest::Choose(page.ChartPixelFormat, "15bit");
        // Every seventh pixel in both directions is sampled. Shifting red right by 3 keeps only
        // its top five bits, so values such as 200 and 207 both give 25 and compare equal.
        const QImage fifteen = page.PreviewBitmap().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < fifteen.height(); y += 7)
            for (int x = 0; x < fifteen.width(); x += 7)
                EXPECT_EQ(qRed(fifteen.pixel(x, y)) >> 3, qRed(asDrawn.pixel(x, y)) >> 3);
        editortest::Choose(page.ChartPixelFormat, "Device");
        EXPECT_EQ(page.PreviewBitmap().format(), asDrawn.format());

        // Neither the chart nor the exported bitmap follow the preview.
        editortest::Choose(page.ChartPixelFormat, "1bit");
        // With 1bit and the monochrome box both set, the preview is black and white. Yet the
        // chart's Monochrome stays false, Copy still gives a coloured image and the format row
        // stays 0, so both options act on the preview only.
        page.ChartMonochrome->click();
        EXPECT_TRUE(BlackOrWhiteOnly(page.PreviewBitmap().convertToFormat(QImage::Format_RGB32)));
        EXPECT_FALSE(editor.Chart().Monochrome());
        page.PictureCopy->click();
        EXPECT_TRUE(HasColour(QGuiApplication::clipboard()->image()));
        EXPECT_EQ(page.ChartPictureFormat->currentRow(), 0);
    });
}

TEST(ExportPage, MonochromeBoxShowsABlackAndWhitePreview)
{
    OnExportPage([](TfrmUrediGraf&, ExportPage& page) {
        EXPECT_TRUE(HasColour(page.PreviewBitmap()));
        page.ChartMonochrome->click();
        EXPECT_TRUE(BlackOrWhiteOnly(page.PreviewBitmap().convertToFormat(QImage::Format_RGB32)));
        // The second click must bring the colour back, so the preview is not left converted.
        page.ChartMonochrome->click();
        EXPECT_TRUE(HasColour(page.PreviewBitmap()));
    });
}

TEST(ExportPage, AChartDrawnInBlackAndWhiteLoadsMonochromeAndOneBit)
{
    OnExportPage([](TfrmUrediGraf& editor, ExportPage& page) {
        // The chart is made monochrome after the page has loaded. Pressing Export again reloads
        // the page from it, which checks the box and chooses "1bit".
        editor.Chart().Monochrome = true;
        editortest::Press(editor, "Export");
        EXPECT_TRUE(page.ChartMonochrome->isChecked());
        EXPECT_EQ(page.ChartPixelFormat->currentText(), "1bit");
        EXPECT_TRUE(BlackOrWhiteOnly(page.PreviewBitmap().convertToFormat(QImage::Format_RGB32)));
    });
}

}  // namespace

namespace {

// A save-picture dialog as a desktop shows it: a real window, modal over the
// editor, that hands the activation back to the editor when it closes,
// before the file name reaches the command.
class DesktopSaveDialog : public gui::ScriptedDialogs {
public:
    // Keeps the editor both to parent the modal window and to give activation back to it.
    explicit DesktopSaveDialog(QWidget* editor) : editor_(editor) {}

    // Takes the queued name from the base class first, then runs a real window through its whole
    // cycle before returning the name. processEvents after each activation change delivers the
    // focus and activation events at once, so the page sees the editor reactivated before the file
    // name arrives.
    QString SavePictureFileName(const QString& title, const QString& filter, const QString& suffix) override
    {
        const QString fileName = gui::ScriptedDialogs::SavePictureFileName(title, filter, suffix);
        // The window lives on the stack with the editor as its parent and is destroyed when the
        // function returns.
        QDialog shown(editor_);
        shown.setWindowModality(Qt::ApplicationModal);
        shown.show();
        QApplication::setActiveWindow(&shown);
        QCoreApplication::processEvents();
        shown.close();
        QApplication::setActiveWindow(editor_);
        QCoreApplication::processEvents();
        return fileName;
    }

private:
    QWidget* editor_;
};

TEST(ExportPage, ReturningFromTheSaveDialogKeepsTheChosenFormat)
{
    QTemporaryDir dir;
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        // Both choices differ from what a load gives (row 0, box checked), so a reload when the
        // editor is reactivated would show up in the checks below.
        ClickFormat(page, 1);
        page.KeepAspectRatio->setChecked(false);
        auto* dialog = new DesktopSaveDialog(&editor);
        // SetDialogs takes ownership of the new object and returns the one it replaces, which is
        // put back at the end. dialog stays a raw pointer for queueing.
        std::unique_ptr<gui::Dialogs> previous = gui::SetDialogs(std::unique_ptr<gui::Dialogs>(dialog));
        const QString file = dir.filePath("chart.emf");
        dialog->QueueFileName(file);

        page.PictureSave->click();
        // Handles events still pending from the save before the checks run.
        QCoreApplication::processEvents();

        // An EMF file opens with its header record, of type 1, as a little-endian 32-bit word. A
        // value of 1 therefore shows an enhanced metafile rather than a bitmap or a WMF.
        EXPECT_EQ(U32(Head(file, 4), 0), 1u);  // an enhanced metafile
        EXPECT_EQ(page.ChartPictureFormat->currentRow(), 1);
        EXPECT_FALSE(page.KeepAspectRatio->isChecked());
        gui::SetDialogs(std::move(previous));
    });
}

}  // namespace

namespace {

TEST(ExportPage, ABitmapTooLargeToMakeKeepsTheExistingFileAndTheClipboard)
{
    gui::ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    const QString file = dir.filePath("chart.bmp");
    ASSERT_TRUE(WriteSavedBefore(file));
    OnExportPage([&](TfrmUrediGraf& editor, ExportPage& page) {
        QGuiApplication::clipboard()->setText("before");
        // 100000 x 100000 is ten billion pixels, about 40 GB at four bytes each. Copy and Save are
        // each expected to report "Out of memory" and to leave the clipboard's marker and the
        // existing file as they were.
        SetSize(page, "100000", "100000");
        page.PictureCopy->click();
        dialogs->QueueFileName(file);
        page.PictureSave->click();

        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList({"Out of memory", "Out of memory"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
        EXPECT_EQ(Head(file, 100), "the picture saved before");
        EXPECT_EQ(editor.Chart().Width, 400);
        EXPECT_EQ(editor.Chart().Height, 300);
    });
}

}  // namespace
