// The Panel page and its background picture, driven from a histogram's
// graph window.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QTabWidget>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include "EditorTestSupport.h"
#include "gui/ColorButton.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using editortest::Item;
using editortest::Choose;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// The share of the chart's drawing in colour.
double ShareOf(chart::TChart& chart, QColor colour)
{
    // Draws the chart into a 400×300 image and returns the fraction of pixels that exactly match
    // colour. For example, 36000 matching pixels out of 120000 gives 0.3.
    QImage image(400, 300, QImage::Format_RGB32);
    // A white background keeps pixels the chart leaves undrawn from counting as the colour.
    image.fill(Qt::white);
    {
        // The painter is scoped so it has finished painting before the pixels are read.
        QPainter painter(&image);
        chart.Draw(painter, image.rect());
    }
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return double(count) / (image.width() * image.height());
}

class PanelPage : public editortest::EditorTest {
protected:
    PanelPage()
    {
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(File("red.png"));
        QFile damaged(File("damaged.png"));
        damaged.open(QIODevice::WriteOnly);
        damaged.write("not a picture at all");
        damaged.close();
        QFile empty(File("empty.bmp"));
        empty.open(QIODevice::WriteOnly);
        empty.close();
        // The format is given explicitly because the .xyz extension does not name a format for
        // saving.
        red.save(File("red.xyz"), "PNG");
    }

    QString File(const QString& name) const { return dir.filePath(name); }

    // Runs body on a loaded Panel page of the histogram's editor.
    void OnPanel(const std::function<void(TfrmUrediGraf&, chart::TChart&)>& body)
    {
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            Press(editor, "Panel");
            body(editor, editor.Chart());
        });
    }

    // Declared as a member, so it exists before the constructor body writes into it and lives for
    // the whole test.
    QTemporaryDir dir;
};

TEST_F(PanelPage, LoadingShowsThePanelAndWritesNothing)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& chart = editor.Chart();
        // These values are set before the counter is created, so only what loading the page writes
        // is counted.
        chart.BevelOuter = chart::bvRaised;
        chart.MarginLeft = 7;
        chart.Gradient.Direction = chart::gdDiagonalUp;
        chart.Shadow.HorizSize = -4;
        chart.BackImage.Left = 0;  // below the up-down's range
        chart.BackImageMode = chart::pbmCenter;
        const editortest::ChangeCounter changes(chart);

        Press(editor, "Panel");

        EXPECT_EQ(changes.Count(), 0);
        EXPECT_TRUE(editor.PageControlPanel->isVisible());
        auto* bevel = Find<QComboBox>(&editor, "ChartBevelOuter");
        EXPECT_EQ(bevel->currentText(), "Raised");
        // The text shows Raised, yet no item is selected.
        EXPECT_EQ(bevel->currentIndex(), -1);
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartMarginLeft")->text(), "7");
        EXPECT_EQ(Find<QComboBox>(&editor, "ChartGradientDirection")->currentText(), "DiagonalUp");
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartShadowHorizSize")->text(), "-4");
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartBackImageLeft")->text(), "0");
        // The up-down stops at 1, its lowest position, while the field still shows the loaded 0.
        EXPECT_EQ(Find<gui::UpDown>(&editor, "ChartBackImageLeftUpDown")->Position(), 1);
        EXPECT_TRUE(Item(&editor, "ChartBackImageMode", "Center")->isChecked());
        EXPECT_EQ(Find<QPushButton>(&editor, "ChartImageBrowse")->text(), "Browse...");

        // The next write-back keeps the 0.
        Find<QCheckBox>(&editor, "ChartBackImageInside")->click();
        EXPECT_EQ(chart.BackImage.Left(), 0);
        EXPECT_TRUE(chart.BackImageInside());
    });
}

// Types a distinct number into each of 13 fields, ticks each box, picks a colour for each button,
// and then uses the combo boxes and a radio item. Every change must land in its own chart
// property.
TEST_F(PanelPage, EachControlWritesItsOwnProperty)
{
    OnPanel([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        struct Field {
            const char* edit;
            std::function<int()> property;
        };
        // The margins each from their own edit, and every other field.
        const Field fields[] = {
            {"ChartBevelWidth", [&] { return chart.BevelWidth(); }},
            {"ChartBorderWidth", [&] { return chart.BorderWidth(); }},
            {"ChartBordWidth", [&] { return chart.Border.Width(); }},
            {"ChartMarginLeft", [&] { return chart.MarginLeft(); }},
            {"ChartMarginRight", [&] { return chart.MarginRight(); }},
            {"ChartMarginTop", [&] { return chart.MarginTop(); }},
            {"ChartMarginBottom", [&] { return chart.MarginBottom(); }},
            {"ChartGradientAngle", [&] { return chart.Gradient.Angle(); }},
            {"ChartShadowHorizSize", [&] { return chart.Shadow.HorizSize(); }},
            {"ChartShadowVertSize", [&] { return chart.Shadow.VertSize(); }},
            {"ChartShadowTransparency", [&] { return chart.Shadow.Transparency(); }},
            {"ChartBackImageLeft", [&] { return chart.BackImage.Left(); }},
            {"ChartBackImageTop", [&] { return chart.BackImage.Top(); }},
        };
        // ++value gives the fields 3, 4, … 15. Every field gets a different number, so a field
        // writing another's property would fail.
        int value = 2;
        for (const Field& f : fields) {
            TypeOver(Find<QLineEdit>(&editor, f.edit), QString::number(++value));
            EXPECT_EQ(f.property(), value) << f.edit;
        }

        struct Box {
            const char* box;
            std::function<bool()> property;
        };
        const Box boxes[] = {
            {"ChartBackImageInside", [&] { return chart.BackImageInside(); }},
            {"ChartBorderVisible", [&] { return chart.Border.Visible(); }},
            {"ChartGradientVisible", [&] { return chart.Gradient.Visible(); }},
            {"ChartShadowVisible", [&] { return chart.Shadow.Visible(); }},
            {"ChartShadowSmooth", [&] { return chart.Shadow.Smooth(); }},
            {"ChartBackImageTransp", [&] { return chart.BackImageTransp(); }},
        };
        for (const Box& b : boxes) {
            QCheckBox* box = Find<QCheckBox>(&editor, b.box);
            box->click();
            // Each box's property is compared with the box's state after the click, since the
            // starting values come from the histogram.
            EXPECT_EQ(b.property(), box->isChecked()) << b.box;
        }

        struct Colour {
            const char* button;
            QColor colour;
            std::function<QColor()> property;
        };
        const Colour colours[] = {
            {"ChartColor", Qt::yellow, [&] { return chart.Color(); }},
            {"ChartBorderColor", Qt::red, [&] { return chart.Border.Color(); }},
            {"ChartGradientStartColor", Qt::green, [&] { return chart.Gradient.StartColor(); }},
            {"ChartGradientMidColor", Qt::gray, [&] { return chart.Gradient.MidColor(); }},
            {"ChartGradientEndColor", Qt::blue, [&] { return chart.Gradient.EndColor(); }},
            {"ChartShadowColor", Qt::darkGreen, [&] { return chart.Shadow.Color(); }},
        };
        for (const Colour& c : colours) {
            // Queued before the click, so the colour dialog the button opens returns this colour.
            dialogs->QueueColor(c.colour);
            Find<gui::ColorButton>(&editor, c.button)->click();
            EXPECT_EQ(c.property(), c.colour) << c.button;
        }

        Choose(Find<QComboBox>(&editor, "ChartBevelInner"), "Lowered");
        EXPECT_EQ(chart.BevelInner(), chart::bvLowered);
        Choose(Find<QComboBox>(&editor, "ChartBevelOuter"), "Space");
        EXPECT_EQ(chart.BevelOuter(), chart::bvSpace);
        Choose(Find<QComboBox>(&editor, "ChartBorderStyle"), "DashDot");
        EXPECT_EQ(chart.Border.Style(), chart::psDashDot);
        Choose(Find<QComboBox>(&editor, "ChartMarginUnits"), "Pixels");
        EXPECT_EQ(chart.MarginUnits(), chart::muPixels);
        Choose(Find<QComboBox>(&editor, "ChartGradientDirection"), "Radial");
        EXPECT_EQ(chart.Gradient.Direction(), chart::gdRadial);
        // The picture mode is set through a radio item, not a combo box.
        Item(&editor, "ChartBackImageMode", "Tile")->click();
        EXPECT_EQ(chart.BackImageMode(), chart::pbmTile);
    });
}

// Runs twice, once with no middle colour loaded (an invalid QColor) and once with cyan.
TEST_F(PanelPage, NoMiddleClearsTheMiddleColourAndUncheckedWritesTheButtonsAgain)
{
    editortest::EditHistogram([this](TfrmUrediGraf& editor) {
        chart::TTeeGradient& gradient = editor.Chart().Gradient;
        for (const QColor& loaded : {QColor(), QColor(Qt::cyan)}) {
            gradient.MidColor = loaded;
            Press(editor, "Panel");
            auto* noMiddle = Find<QCheckBox>(&editor, "NoMidColor");
            // The invalid colour may load with the box ticked. Unticking it first brings both runs
            // to the same state, and the next line checks that unticking writes back the loaded
            // colour.
            if (noMiddle->isChecked())
                noMiddle->click();
            EXPECT_EQ(gradient.MidColor(), loaded);
            noMiddle->click();
            // Ticking the box must clear the middle colour to an invalid QColor. Unticking it
            // again must restore exactly the loaded colour.
            EXPECT_FALSE(gradient.MidColor().isValid());
            noMiddle->click();
            EXPECT_EQ(gradient.MidColor(), loaded);
        }
    });
}

// Loads red.png through the scripted file dialog. It then expects the button to read Clear, the
// chart to hold the 20×10 picture, the preview to be red at its centre, and the drawn chart's red
// share to grow. Clicking Clear must then empty both the chart's picture and the preview.
TEST_F(PanelPage, BrowseLoadsThePictureIntoThePreviewAndTheChartAndClearRemovesIt)
{
    OnPanel([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        auto* browse = Find<QPushButton>(&editor, "ChartImageBrowse");
        auto* preview = Find<QLabel>(&editor, "ChartImage");
        // Stretch is chosen so the picture covers the panel and the red share rises noticeably.
        Item(&editor, "ChartBackImageMode", "Stretch")->click();
        const double before = ShareOf(chart, Qt::red);

        dialogs->QueueFileName(File("red.png"));
        browse->click();
        EXPECT_EQ(dialogs->Calls().front().kind, Kind::OpenPictureFileName);
        EXPECT_EQ(browse->text(), "Clear");
        ASSERT_FALSE(chart.BackImage.Graphic->IsEmpty());
        EXPECT_EQ(chart.BackImage.Graphic->picture->Size(), QSize(20, 10));
        const QImage shown = preview->pixmap().toImage();
        // The preview is 140×122. Pixel (70, 61) is at its centre.
        EXPECT_EQ(shown.size(), QSize(140, 122));
        EXPECT_EQ(shown.pixelColor(70, 61), QColor(Qt::red));
        // Over 0.3 of the 400×300 drawing means more than 36000 extra red pixels.
        EXPECT_GT(ShareOf(chart, Qt::red), before + 0.3);  // stretched over the panel

        // "Clear" writes neither the picture settings nor the style.
        {
            // The box is changed with its signals blocked, so the chart is not written now. A
            // later write of the page would show up as a change in BackImageTransp.
            const QSignalBlocker quiet(Find<QCheckBox>(&editor, "ChartBackImageTransp"));
            Find<QCheckBox>(&editor, "ChartBackImageTransp")->setChecked(!chart.BackImageTransp());
        }
        const bool transparent = chart.BackImageTransp();
        browse->click();
        EXPECT_EQ(browse->text(), "Browse...");
        EXPECT_TRUE(chart.BackImage.Graphic->IsEmpty());
        EXPECT_TRUE(preview->pixmap().isNull());
        EXPECT_EQ(chart.BackImageTransp(), transparent);
        EXPECT_EQ(dialogs->Calls().size(), 1u);  // no dialog for "Clear"
    });
}

// Lightness difference of two colours, 0 to 255.
int Contrast(const QColor& a, const QColor& b)
{
    // For example, lightnesses of 200 and 170 give 30.
    return std::abs(a.lightness() - b.lightness());
}

// Grabs the Panel page with the picture tab showing. It samples the preview frame's four edge
// midpoints and compares each with the page colour just outside the frame.
TEST_F(PanelPage, ThePreviewFrameShowsAllFourEdgesSunkenOnItsTab)
{
    OnPanel([](TfrmUrediGraf& editor, chart::TChart&) {
        auto* preview = Find<QLabel>(&editor, "ChartImage");
        QWidget* tab = preview->parentWidget();
        editor.PageControlPanel->setCurrentWidget(tab);
        const QImage shot = editor.PageControlPanel->grab().toImage();
        const QRect frame(preview->mapTo(editor.PageControlPanel, QPoint(0, 0)), preview->size());
        const int midY = frame.center().y();
        const int midX = frame.center().x();
        // The page colour is sampled 3 pixels right of the frame, outside its border.
        const QColor page = shot.pixelColor(frame.right() + 3, midY);
        const QColor left = shot.pixelColor(frame.left(), midY);
        const QColor top = shot.pixelColor(midX, frame.top());
        const QColor right = shot.pixelColor(frame.right(), midY);
        const QColor bottom = shot.pixelColor(midX, frame.bottom());
        for (const QColor& edge : {left, top, right, bottom})
            EXPECT_GE(Contrast(edge, page), 24) << edge.name().toStdString() << " on " << page.name().toStdString();
        // Sunken: dark edges above and left, light ones below and right.
        EXPECT_GT(right.lightness(), left.lightness());
        EXPECT_GT(bottom.lightness(), top.lightness());
    });
}

// A cancelled Browse still writes the rest of the page. The transparency box, changed quietly
// beforehand, must reach the chart while the picture stays empty.
TEST_F(PanelPage, ACancelledBrowseWritesTheRestOfThePageAndLeavesThePicture)
{
    OnPanel([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        {
            const QSignalBlocker quiet(Find<QCheckBox>(&editor, "ChartBackImageTransp"));
            Find<QCheckBox>(&editor, "ChartBackImageTransp")->setChecked(!chart.BackImageTransp());
        }
        // Read after the quiet change but before the click, so !BackImageTransp() is the box's
        // state.
        const bool transparent = !chart.BackImageTransp();
        Find<QPushButton>(&editor, "ChartImageBrowse")->click();  // no file queued: cancelled
        // The one call is the file dialog, which returns nothing because no name was queued.
        EXPECT_EQ(dialogs->Calls().size(), 1u);
        EXPECT_EQ(chart.BackImageTransp(), transparent);
        EXPECT_TRUE(chart.BackImage.Graphic->IsEmpty());
        EXPECT_EQ(Find<QPushButton>(&editor, "ChartImageBrowse")->text(), "Browse...");
    });
}

TEST_F(PanelPage, AFileThatCannotBeReadLoadsNothing)
{
    OnPanel([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        struct Case {
            const char* file;
            QString error;
        };
        // Each case is a file that cannot be read, with the start of its expected error. Where the
        // text ends after a colon, only that prefix is checked.
        const Case cases[] = {
            {"red.xyz", "Unknown picture file extension (.xyz)"},
            {"damaged.png", "Cannot load the picture damaged.png: "},
            {"empty.bmp", "Cannot load the picture empty.bmp: the file is empty."},
            {"missing.png", "Cannot load the picture missing.png: "},
        };
        auto* browse = Find<QPushButton>(&editor, "ChartImageBrowse");
        for (const Case& c : cases) {
            // Cleared for each case, so the single expected error belongs to this file alone.
            dialogs->ClearCalls();
            dialogs->QueueFileName(File(c.file));
            browse->click();
            const QStringList errors = dialogs->Texts(Kind::Error);
            ASSERT_EQ(errors.size(), 1) << c.file;
            EXPECT_TRUE(errors[0].startsWith(c.error)) << errors[0].toStdString();
            EXPECT_TRUE(chart.BackImage.Graphic->IsEmpty()) << c.file;
            EXPECT_TRUE(Find<QLabel>(&editor, "ChartImage")->pixmap().isNull()) << c.file;
            EXPECT_EQ(browse->text(), "Browse...") << c.file;
        }
    });
}

// Empties the transparency field without signals, so the chart is not written at that point.
// Clicking Browse writes the page first, and that write must stop at the empty field with an
// integer error.
TEST_F(PanelPage, AFieldThatIsNoWholeNumberStopsBeforeThePictureButton)
{
    OnPanel([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        auto* transparency = Find<QLineEdit>(&editor, "ChartShadowTransparency");
        {
            const QSignalBlocker quiet(transparency);
            transparency->setText("");
        }
        dialogs->QueueFileName(File("red.png"));
        Find<QPushButton>(&editor, "ChartImageBrowse")->click();
        // The error is the only dialog shown. The queued file name is never taken, and the picture
        // stays empty.
        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"'''' is not a valid integer value"});
        EXPECT_EQ(dialogs->Calls().size(), 1u);  // the picture dialog never opened
        EXPECT_TRUE(chart.BackImage.Graphic->IsEmpty());
    });
}

TEST_F(PanelPage, APictureStaysInTheChartForTheNextEditorWhichStartsAtBrowse)
{
    // Counts the editors the modal runner opens.
    int editors = 0;
    const gui::ModalRunner previous = gui::SetModalRunner([this, &editors](QDialog& dialog) {
        // The histogram's graph window triggers its Uredi1 action twice, so two editors open on
        // the same chart in turn.
        if (auto* graph = dynamic_cast<TfrmGrafEn*>(&dialog)) {
            graph->show();
            graph->Uredi1->trigger();
            graph->Uredi1->trigger();  // a second editor on the same chart
            return int(QDialog::Rejected);
        }
        auto& editor = dynamic_cast<TfrmUrediGraf&>(dialog);
        ++editors;
        editortest::ShowAndActivate(editor);
        Press(editor, "Panel");
        auto* browse = Find<QPushButton>(&editor, "ChartImageBrowse");
        EXPECT_EQ(browse->text(), "Browse...");
        // The first editor finds no picture and loads red.png. The second finds it kept in the
        // chart and its preview filled, yet its button still reads Browse....
        if (editor.Chart().BackImage.Graphic->IsEmpty()) {
            dialogs->QueueFileName(File("red.png"));
            browse->click();
        } else {
            EXPECT_FALSE(Find<QLabel>(&editor, "ChartImage")->pixmap().isNull());
        }
        return int(QDialog::Rejected);
    });
    std::vector<double> values{0.1, 0.2, 0.2, 0.3};
    MyDraw::ShowHistogram(values, 3, "Diameter", "Count", "", true);
    // Restores the previous runner before the checks, so a failed expectation still leaves it in
    // place for later tests.
    gui::SetModalRunner(previous);
    EXPECT_EQ(editors, 2);
    // Only the first editor opened a picture dialog.
    EXPECT_EQ(dialogs->Texts(Kind::OpenPictureFileName).size(), 1);
}

// The Panel page holds 13 labelled fields. In each, typing "a2" after "1" must leave "12", so the
// numeric filter drops the letter and keeps the digit.
TEST_F(PanelPage, ItsFieldsPassTheirKeysThroughTheNumericFilter)
{
    OnPanel([](TfrmUrediGraf& editor, chart::TChart&) {
        const auto edits = editor.PageControlPanel->findChildren<gui::LabeledEdit*>();
        EXPECT_EQ(edits.size(), 13);
        for (gui::LabeledEdit* edit : edits) {
            edit->setText("1");
            QTest::keyClicks(edit, "a2");
            EXPECT_EQ(edit->text(), "12") << edit->objectName().toStdString();
        }
    });
}

}  // namespace
