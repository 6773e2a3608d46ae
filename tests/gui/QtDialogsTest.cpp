/*
 * Tests gui::QtDialogs, which shows real Qt message, input, colour and file dialogs. Each call
 * under test blocks in a modal loop, so the test first arms WhenModalOpens. Its zero-delay timer
 * fires inside that loop, takes the active modal widget, inspects it and closes it by clicking a
 * button, accepting or rejecting. The tests then compare the call's result and what the dialog
 * showed. The file dialog tests reach child widgets by object name, and the metafile tests measure
 * peak memory while the preview loads.
 */
#include "gui/QtDialogs.h"

#include "chart/metafile/ChartPictures.h"

#include "ProcessMemory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QTemporaryDir>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs `act` on the modal dialog once the call under test has opened it.
void WhenModalOpens(std::function<void(QWidget*)> act)
{
    // A zero-delay timer runs on the next event loop pass, which is the dialog's modal loop. Code
    // placed after the blocking call would only run once the dialog had closed.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

// What a message box showed, copied out before it closes.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Records the message box and presses `press` on it.
void PressOnBox(BoxSeen& seen, QMessageBox::StandardButton press)
{
    // seen is captured by reference, so each caller declares it before arming and before the
    // dialog call.
    WhenModalOpens([&seen, press](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        // Clicking the standard button closes the box and ends its modal loop, letting the call
        // under test return.
        box->button(press)->click();
    });
}

TEST(QtDialogsTest, MessageBoxesHaveTheirTitlesIconsAndOneOkButton)
{
    gui::QtDialogs dialogs;
    const struct {
        // A pointer to member lets one loop drive Error, Warning and Information alike.
        void (gui::QtDialogs::*show)(const QString&);
        const char* title;
        QMessageBox::Icon icon;
    } cases[] = {
        {&gui::QtDialogs::Error, "Error", QMessageBox::Critical},
        {&gui::QtDialogs::Warning, "Warning", QMessageBox::Warning},
        {&gui::QtDialogs::Information, "Information", QMessageBox::Information},
    };
    for (const auto& c : cases) {
        BoxSeen seen;
        // Armed anew for each call, since each call opens its own box.
        PressOnBox(seen, QMessageBox::Ok);
        (dialogs.*c.show)("Particle diameter is out of range!!!");
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.text, "Particle diameter is out of range!!!");
        EXPECT_EQ(seen.icon, c.icon) << c.title;
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok)) << c.title;
    }
}

// The address box: the address can be selected, and "Copy Address" puts it
// on the clipboard; OK leaves the clipboard alone.
TEST(QtDialogsTest, AddressBoxLetsTheUserCopyTheAddress)
{
    gui::QtDialogs dialogs;
    const QString address = "https://doi.org/10.5004/dwt.2010.1079";
    // The same box runs twice, once pressing the extra "Copy Address" button and once pressing OK.
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "Copy Address" : "OK");
        // Seeding the clipboard with "before" shows whether the box wrote to it.
        QGuiApplication::clipboard()->setText("before");
        BoxSeen seen;
        Qt::TextInteractionFlags flags;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            flags = box->textInteractionFlags();
            // OK is the fallback. In the copy run it is replaced by the button whose text is "Copy
            // Address", which has no standard-button value to look it up by.
            QAbstractButton* press = box->button(QMessageBox::Ok);
            for (QAbstractButton* button : box->buttons())
                if (copy && button->text() == "Copy Address")
                    press = button;
            press->click();
        });
        dialogs.Address("No web browser could be started.", address);
        EXPECT_EQ(seen.title, "Information");
        // The box text is the message, a blank line, then the address.
        EXPECT_EQ(seen.text, "No web browser could be started.\n\n" + address);
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        // Both flags must be set so the address can be selected by mouse and by keyboard.
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
        EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copy ? address : QString("before"));
    }
}

TEST(QtDialogsTest, ConfirmAsksWithNoAndOk)
{
    gui::QtDialogs dialogs;
    BoxSeen seen;
    PressOnBox(seen, QMessageBox::Ok);
    EXPECT_TRUE(dialogs.Confirm("Delete?"));
    EXPECT_EQ(seen.title, "Confirm");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // The box must offer exactly No and Ok.
    EXPECT_EQ(seen.buttons, QMessageBox::No | QMessageBox::Ok);

    PressOnBox(seen, QMessageBox::No);
    EXPECT_FALSE(dialogs.Confirm("Delete?"));
}

TEST(QtDialogsTest, InputBoxGivesTheTypedTextOrTheDefaultOnCancel)
{
    gui::QtDialogs dialogs;
    QString title, label;
    WhenModalOpens([&](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        title = input->windowTitle();
        label = input->labelText();
        // Setting the text and accepting acts as if the user typed "25" and pressed OK.
        input->setTextValue("25");
        input->accept();
    });
    EXPECT_EQ(dialogs.InputBox("Frequency", "Number of classes:", "10"), "25");
    EXPECT_EQ(title, "Frequency");
    EXPECT_EQ(label, "Number of classes:");

    WhenModalOpens([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        input->setTextValue("99");
        // Rejecting discards the typed "99", so InputBox gives back the default "10".
        input->reject();
    });
    EXPECT_EQ(dialogs.InputBox("Frequency", "Number of classes:", "10"), "10");
}

TEST(QtDialogsTest, InputBoxIsWideEnoughForItsCaptionBesideTheTitleBarButtons)
{
    gui::QtDialogs dialogs;
    int width = 0;
    QFont bold;
    WhenModalOpens([&](QWidget* modal) {
        width = modal->width();
        bold = modal->font();
        static_cast<QDialog*>(modal)->reject();
    });
    dialogs.InputBox("Minimum Bottom Axis", "", "0");
    bold.setBold(true);
    // The dialog must be at least as wide as the title in the dialog's font made bold, plus 100
    // pixels.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance("Minimum Bottom Axis") + 100);
}

TEST(QtDialogsTest, ColorDialogGivesTheChosenColourOrNothing)
{
    gui::QtDialogs dialogs;
    QColor initial;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        initial = dialog->currentColor();
        dialog->setCurrentColor(Qt::red);
        dialog->accept();
    });
    EXPECT_EQ(dialogs.ChooseColor(Qt::blue), QColor(Qt::red));
    // The dialog opens on the colour passed in.
    EXPECT_EQ(initial, QColor(Qt::blue));

    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives an empty optional rather than the initial colour.
    EXPECT_FALSE(dialogs.ChooseColor(Qt::blue).has_value());
}

TEST(QtDialogsTest, SaveDialogAddsTheDefaultSuffix)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    QString title;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->setDirectory(dir.path());
        // The name is given without extension, and the result must end in ".dat", the default
        // suffix passed to SaveFileName.
        dialog->selectFile("particles");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString name = dialogs.SaveFileName("Save particles", "Data files (*.dat)", "dat", "");
    EXPECT_EQ(title, "Save particles");
    EXPECT_EQ(QDir::cleanPath(name), QDir::cleanPath(dir.filePath("particles.dat")));

    WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives an empty name.
    EXPECT_EQ(dialogs.SaveFileName("Save particles", "Data files (*.dat)", "dat", ""), "");
}

// Choosing a kind in the filter list gives a name typed without extension
// that kind's extension; "All files" keeps the default.
TEST(QtDialogsTest, SavePictureDialogAddsTheExtensionOfTheChosenFilter)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    const char* const filter = "Bitmaps (*.bmp);;JPEG pictures (*.jpg *.jpeg);;All files (*)";
    // Index 1 gives "jpg", the first pattern of the JPEG filter. Index 2 is "All files (*)", which
    // has no extension of its own, so the default "bmp" is used.
    const struct {
        int filter;
        const char* expected;
    } cases[] = {{0, "chart.bmp"}, {1, "chart.jpg"}, {2, "chart.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(dir.path());
            // As the user picks it in the dialog's list of kinds.
            auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(kinds, nullptr);
            kinds->setCurrentIndex(c.filter);
            // setCurrentIndex does not emit activated, which Qt sends only for user picks, so both
            // activated signals are emitted by hand for the dialog to follow the choice.
            emit kinds->activated(c.filter);
            emit kinds->textActivated(kinds->currentText());
            dialog->selectFile("chart");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const QString name = dialogs.SavePictureFileName("Save", filter, "bmp");
        EXPECT_EQ(QDir::cleanPath(name), QDir::cleanPath(dir.filePath(c.expected)));
    }
}

TEST(QtDialogsTest, OpenPictureDialogPreviewsTheCurrentPicture)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    const QString picture = dir.filePath("back.png");
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    QSize previewSize;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // Emitting currentChanged, as if the user highlighted the file, makes the dialog load the
        // preview.
        emit dialog->currentChanged(picture);
        const auto* preview = dialog->findChild<QLabel*>("PicturePreview");
        ASSERT_NE(preview, nullptr);
        previewSize = preview->pixmap().size();
        dialog->setDirectory(dir.path());
        dialog->selectFile("back.png");
        QMetaObject::invokeMethod(dialog, "accept");
    });

    const QString name = dialogs.OpenPictureFileName("Open picture", "Pictures (*.png *.bmp)");

    EXPECT_EQ(QDir::cleanPath(name), QDir::cleanPath(picture));
    // The 400×200 picture is shrunk to 160 wide keeping its 2:1 shape, giving 160×80.
    EXPECT_EQ(previewSize, QSize(160, 80));
}

TEST(QtDialogsTest, OpenPictureDialogShowsEachFilesSizeAndTypeWhole)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("a background picture with a long name.png")));
    QStringList cut;
    bool detailed = false;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        // Lets the file model list the directory before the columns are measured.
        QCoreApplication::processEvents();
        auto* files = dialog->findChild<QTreeView*>("treeView");
        ASSERT_NE(files, nullptr);
        detailed = files->isVisible();
        const QHeaderView* header = files->header();
        for (int column = 0; column < header->count(); ++column) {
            const QString title = files->model()->headerData(column, Qt::Horizontal).toString();
            // The column's right edge in viewport pixels; a value past the viewport width means
            // the column is cut off.
            const int end = header->sectionViewportPosition(column) + header->sectionSize(column);
            if (title == "Size" || title == "Type")
                if (header->isSectionHidden(column) || end > files->viewport()->width())
                    cut << title;
        }
        dialog->reject();
    });

    dialogs.OpenPictureFileName("Open picture", "Pictures (*.png *.bmp)");

    // The files must be shown in the detailed tree view.
    EXPECT_TRUE(detailed);
    EXPECT_EQ(cut, QStringList());
}

TEST(QtDialogsTest, OpenPictureDialogPreviewsMetafilesToo)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    const QString picture = dir.filePath("back.emf");
    const metafile::ChartDrawer draw = [](QPainter& p, const QRect& r) { p.fillRect(r, Qt::blue); };
    // Writes a 320×240 enhanced metafile filled with blue to preview.
    metafile::SaveToMetafileEnh(draw, QSize(320, 240), picture);
    QImage shown;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        emit dialog->currentChanged(picture);
        shown = dialog->findChild<QLabel*>("PicturePreview")->pixmap().toImage();
        dialog->reject();
    });
    // Rejecting makes OpenPicture return an empty name.
    EXPECT_EQ(dialogs.OpenPicture(), "");
    ASSERT_EQ(shown.size(), QSize(160, 120));
    // 320×240 scales to 160×120, and the centre pixel at (80, 60) must carry the fill colour.
    EXPECT_EQ(shown.pixelColor(80, 60), QColor(Qt::blue));
}

TEST(QtDialogsTest, OpenPictureDialogPreviewDrawsAHugeMetafileAtThePreviewSize)
{
    gui::QtDialogs dialogs;
    QTemporaryDir dir;
    const QString picture = dir.filePath("huge.emf");
    const metafile::ChartDrawer draw = [](QPainter& p, const QRect& r) { p.fillRect(r, Qt::blue); };
    // At 32-bit pixels, 32767×16000 drawn at full size would take about 2 GB.
    metafile::SaveToMetafileEnh(draw, QSize(32767, 16000), picture);
    QImage shown;
    long long grown = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const long long before = testmemory::PeakResidentKb();
        emit dialog->currentChanged(picture);
        // Peak resident memory in kilobytes, taken around the preview load, may grow by under 16
        // MB. The metafile must therefore be drawn at the preview's own size.
        grown = testmemory::PeakResidentKb() - before;
        shown = dialog->findChild<QLabel*>("PicturePreview")->pixmap().toImage();
        dialog->reject();
    });
    EXPECT_EQ(dialogs.OpenPicture(), "");
    // 16000 × 160 / 32767 ≈ 78.1, so the preview is 160×78.
    EXPECT_EQ(shown.size(), QSize(160, 78));
    EXPECT_LT(grown, 16 * 1024);
}

}  // namespace
