// The 3D page, driven from a histogram's graph window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "EditorTestSupport.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "gui/UpDown.h"

namespace {

using editortest::Find;
using editortest::Press;
using editortest::TypeOver;
using Kind = gui::ScriptedDialogs::Kind;

// The controls that work only in 3D.
const char* const kOnlyIn3D[] = {"ChartView3DOptionsOrthogonal", "ChartView3DOptionsOrthoAngle",
                                 "ChartView3DOptionsOrthoAngleUpDown", "ChartView3DOptionsRotation",
                                 "ChartView3DOptionsElevation"};
const char* const kAlwaysEnabled[] = {"ChartChart3DPercent", "ChartClipPoints", "ChartView3DOptionsZoomText",
                                      "ChartView3DOptionsFontZoom", "ChartView3DOptionsZoom",
                                      "ChartView3DOptionsHorizOffset", "ChartView3DOptionsVertOffset",
                                      "ChartView3DOptionsPerspective"};

class View3DPage : public editortest::EditorTest {
protected:
    // Opens the histogram's graph window, presses "3D" to reach the page and hands the editor and
    // its chart to the body. Nothing is set on the chart before the press, so the page loads
    // whatever the histogram's chart already holds.
    void On3D(const std::function<void(TfrmUrediGraf&, chart::TChart&)>& body)
    {
        // The body is captured by reference and run inside EditHistogram's callback, so it is only
        // used during this call.
        editortest::EditHistogram([&](TfrmUrediGraf& editor) {
            Press(editor, "3D");
            body(editor, editor.Chart());
        });
    }
};

TEST_F(View3DPage, LoadingShowsTheViewClampedToTheBarsAndWritesNothing)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& chart = editor.Chart();
        // Every value is set before the page is opened, so what is checked below is how loading
        // shows them.
        chart.View3D = false;
        chart.Chart3DPercent = 140;  // beyond the up-down's range
        chart.View3DOptions.Zoom = 800;  // beyond the bar's range
        chart.View3DOptions.Rotation = 30;
        // -2000 lies below the horizontal offset bar, which the test expects to stop at -1500.
        chart.View3DOptions.HorizOffset = -2000;
        // The counter starts after the values are set, so it sees only writes caused by the press.
        // Zero at the check below means loading writes nothing back, not even the clamped values.
        const editortest::ChangeCounter changes(chart);

        Press(editor, "3D");

        EXPECT_EQ(changes.Count(), 0);
        EXPECT_TRUE(editor.PageControl3D->isVisible());
        // The edit shows the stored 140 while its up-down is clamped to 100, so the edit and not
        // the up-down carries the true value.
        EXPECT_EQ(Find<QLineEdit>(&editor, "ChartChart3DPercent")->text(), "140");
        EXPECT_EQ(Find<gui::UpDown>(&editor, "ChartChart3DPercentUpDown")->Position(), 100);
        EXPECT_EQ(Find<QSlider>(&editor, "ChartView3DOptionsZoom")->value(), 500);
        EXPECT_EQ(Find<QLabel>(&editor, "ChartView3DOptionsZoomLabel")->text(), "500");
        EXPECT_EQ(Find<QLabel>(&editor, "ChartView3DOptionsRotationLabel")->text(), "30");
        EXPECT_EQ(Find<QLabel>(&editor, "ChartView3DOptionsHorizOffsetLabel")->text(), "-1500");
        // View3D was set false above, so each 3D-only control must load disabled.
        for (const char* name : kOnlyIn3D)
            EXPECT_FALSE(Find<QWidget>(&editor, name)->isEnabled()) << name;

        // The next write-back writes the clamped values.
        Find<QCheckBox>(&editor, "ChartClipPoints")->click();
        // Clicking ClipPoints, a control unrelated to zoom or offset, also writes those values:
        // the write-back sends the whole page, including the bars' clamped positions (800 becomes
        // 500, -2000 becomes -1500).
        EXPECT_EQ(chart.View3DOptions.Zoom(), 500);
        EXPECT_EQ(chart.View3DOptions.HorizOffset(), -1500);
        EXPECT_EQ(chart.Chart3DPercent(), 140);  // the edit showed the true value
    });
}

// The texts that belong with a control: its caption, its value text.
std::vector<QLabel*> TextsOf(QWidget* page, const QString& control)
{
    // A label belongs to the control in one of two ways: its buddy is the control (a caption), or
    // it is named after the control plus "Label" (a value text). For example,
    // "ChartView3DOptionsRotationLabel" belongs to "ChartView3DOptionsRotation". findChildren
    // searches the whole page recursively.
    std::vector<QLabel*> texts;
    for (QLabel* label : page->findChildren<QLabel*>())
        if ((label->buddy() != nullptr && label->buddy()->objectName() == control) ||
            label->objectName() == control + "Label")
            texts.push_back(label);
    return texts;
}

TEST_F(View3DPage, CaptionsAndValueTextsAreDisabledWithTheirControls)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        // View3D starts on, so the first click in the loop turns it off and the second turns it
        // back on. That is why view3D names the state after the click.
        editor.Chart().View3D = true;
        Press(editor, "3D");
        for (bool view3D : {false, true}) {
            Find<QCheckBox>(&editor, "ChartView3D")->click();
            for (const char* name : {"ChartView3DOptionsOrthoAngle", "ChartView3DOptionsRotation",
                                     "ChartView3DOptionsElevation", "ChartView3DOptionsPerspective"}) {
                // The expected state is read from the control itself, so the texts are checked
                // against whichever state the control is in. Perspective is always enabled, so its
                // texts must stay enabled on both passes.
                const bool enabled = Find<QWidget>(&editor, name)->isEnabled();
                const std::vector<QLabel*> texts = TextsOf(editor.PageControl3D, name);
                // Without this check, a control with no texts would pass the inner loop without
                // testing anything.
                EXPECT_FALSE(texts.empty()) << name;
                for (QLabel* text : texts)
                    EXPECT_EQ(text->isEnabled(), enabled) << name << " " << text->text().toStdString();
            }
            // This pins the toggle itself: rotation follows the checkbox, off on the first pass
            // and on on the second.
            EXPECT_EQ(Find<QWidget>(&editor, "ChartView3DOptionsRotation")->isEnabled(), view3D);
        }
    });
}

TEST_F(View3DPage, UncheckingThreeDimensionDisablesOnlyTheControlsOf3D)
{
    editortest::EditHistogram([](TfrmUrediGraf& editor) {
        chart::TChart& chart = editor.Chart();
        chart.View3D = true;
        Press(editor, "3D");
        for (const char* name : kOnlyIn3D)
            EXPECT_TRUE(Find<QWidget>(&editor, name)->isEnabled()) << name;

        // A single click both flips the chart's View3D at once and disables the 3D-only controls.
        Find<QCheckBox>(&editor, "ChartView3D")->click();
        EXPECT_FALSE(chart.View3D());
        for (const char* name : kOnlyIn3D)
            EXPECT_FALSE(Find<QWidget>(&editor, name)->isEnabled()) << name;
        for (const char* name : kAlwaysEnabled)
            EXPECT_TRUE(Find<QWidget>(&editor, name)->isEnabled()) << name;

        // The others keep writing.
        Find<QSlider>(&editor, "ChartView3DOptionsPerspective")->setValue(42);
        // Even a slider moved by setValue, not by a key, writes its value while 3D is off.
        EXPECT_EQ(chart.View3DOptions.Perspective(), 42);
        TypeOver(Find<QLineEdit>(&editor, "ChartView3DOptionsFontZoom"), "80");
        EXPECT_EQ(chart.View3DOptions.FontZoom(), 80);

        // A second click restores the chart to 3D, and every 3D-only control is enabled again.
        Find<QCheckBox>(&editor, "ChartView3D")->click();
        for (const char* name : kOnlyIn3D)
            EXPECT_TRUE(Find<QWidget>(&editor, name)->isEnabled()) << name;
    });
}

TEST_F(View3DPage, MovingATrackBarWritesTheChartAndItsLabelAtOnce)
{
    On3D([](TfrmUrediGraf& editor, chart::TChart& chart) {
        chart::TView3DOptions& o = chart.View3DOptions;
        // The assertion stops the test unless the histogram's chart started with 3D off, so that
        // this click turns it on.
        Find<QCheckBox>(&editor, "ChartView3D")->click();
        ASSERT_TRUE(chart.View3D());
        struct Case {
            const char* bar;
            int position;
            std::function<int()> property;
        };
        const Case cases[] = {
            {"ChartView3DOptionsZoom", 250, [&] { return o.Zoom(); }},
            {"ChartView3DOptionsRotation", 300, [&] { return o.Rotation(); }},
            {"ChartView3DOptionsElevation", 310, [&] { return o.Elevation(); }},
            {"ChartView3DOptionsHorizOffset", -120, [&] { return o.HorizOffset(); }},
            {"ChartView3DOptionsVertOffset", 80, [&] { return o.VertOffset(); }},
            {"ChartView3DOptionsPerspective", 60, [&] { return o.Perspective(); }},
        };
        for (const Case& c : cases) {
            auto* bar = Find<QSlider>(&editor, c.bar);
            // The slider must have focus for the key click to reach it. Starting one below the
            // target and pressing Right moves it by one single step, as a user would: for Zoom,
            // 249 becomes 250, and for the horizontal offset, -121 becomes -120.
            bar->setFocus();
            bar->setValue(c.position - 1);
            QTest::keyClick(bar, Qt::Key_Right);  // as the user moves it
            EXPECT_EQ(c.property(), c.position) << c.bar;
            EXPECT_EQ(Find<QLabel>(&editor, QString(c.bar) + "Label")->text(), QString::number(c.position)) << c.bar;
        }

        struct Field {
            const char* edit;
            std::function<int()> property;
        };
        const Field fields[] = {
            {"ChartChart3DPercent", [&] { return chart.Chart3DPercent(); }},
            {"ChartView3DOptionsOrthoAngle", [&] { return o.OrthoAngle(); }},
            {"ChartView3DOptionsFontZoom", [&] { return o.FontZoom(); }},
        };
        for (const Field& f : fields) {
            // TypeOver replaces the whole text, so each of the three properties must read 37
            // afterwards.
            TypeOver(Find<QLineEdit>(&editor, f.edit), "37");
            EXPECT_EQ(f.property(), 37) << f.edit;
        }
        struct Box {
            const char* box;
            std::function<bool()> property;
        };
        const Box boxes[] = {
            {"ChartView3DOptionsOrthogonal", [&] { return o.Orthogonal(); }},
            {"ChartClipPoints", [&] { return chart.ClipPoints(); }},
            {"ChartView3DOptionsZoomText", [&] { return o.ZoomText(); }},
        };
        for (const Box& b : boxes) {
            QCheckBox* box = Find<QCheckBox>(&editor, b.box);
            // Each box is clicked twice and compared against its own checked state, so both
            // directions are checked whatever the box started at.
            box->click();
            EXPECT_EQ(b.property(), box->isChecked()) << b.box;
            box->click();
            EXPECT_EQ(b.property(), box->isChecked()) << b.box;
        }
    });
}

TEST_F(View3DPage, ALetterInThe3DPercentStopsTheWriteAfterView3D)
{
    // The lambda captures this so the body can read the fixture's dialogs.
    On3D([this](TfrmUrediGraf& editor, chart::TChart& chart) {
        const bool view3D = chart.View3D();
        const bool orthogonal = chart.View3DOptions.Orthogonal();
        auto* rotation = Find<QSlider>(&editor, "ChartView3DOptionsRotation");
        const QString rotationLabel = Find<QLabel>(&editor, "ChartView3DOptionsRotationLabel")->text();
        // With signals blocked, flipping the two checkboxes writes nothing to the chart. The
        // slider is only blocked here, because qobject_cast fails for it, and it is moved in the
        // block below.
        for (QWidget* control : std::initializer_list<QWidget*>{Find<QCheckBox>(&editor, "ChartView3D"),
                                                                Find<QCheckBox>(&editor, "ChartView3DOptionsOrthogonal"),
                                                                rotation}) {
            const QSignalBlocker quiet(control);
            if (auto* box = qobject_cast<QCheckBox*>(control))
                box->setChecked(!box->isChecked());
        }
        {
            const QSignalBlocker quiet(rotation);
            // The new value is 10, or 20 if the slider is already at 10, so the slider always
            // changes.
            rotation->setValue(rotation->value() == 10 ? 20 : 10);
        }

        // Typing a letter starts a write-back of the page. The expectations below show that View3D
        // is written with its flipped value, while Orthogonal and the rotation label keep their
        // old values: the write stops at the percent's conversion error.
        TypeOver(Find<QLineEdit>(&editor, "ChartChart3DPercent"), "a");

        EXPECT_EQ(dialogs->Texts(Kind::Error), QStringList{"''a'' is not a valid integer value"});
        EXPECT_EQ(chart.View3D(), !view3D);
        EXPECT_EQ(chart.View3DOptions.Orthogonal(), orthogonal);
        EXPECT_EQ(Find<QLabel>(&editor, "ChartView3DOptionsRotationLabel")->text(), rotationLabel);
    });
}

TEST_F(View3DPage, ItsThreeFieldsTakeAnyKey)
{
    On3D([](TfrmUrediGraf& editor, chart::TChart& chart) {
        // The angle edit is disabled while 3D is off, so 3D is turned on first to let its keys
        // through.
        if (!chart.View3D())
            Find<QCheckBox>(&editor, "ChartView3D")->click();  // enables the angle
        const auto edits = editor.PageControl3D->findChildren<gui::LabeledEdit*>();
        EXPECT_EQ(edits.size(), 3);
        for (gui::LabeledEdit* edit : edits) {
            // Blocking the edit's signals means the text change raises no conversion error box.
            const QSignalBlocker quiet(edit);  // no conversion error box
            edit->setText("1");
            QTest::keyClicks(edit, "a2");
            // Typing "a2" after "1" keeps the letter, so none of the three edits rejects keys.
            EXPECT_EQ(edit->text(), "1a2") << edit->objectName().toStdString();
        }
    });
}

}  // namespace
