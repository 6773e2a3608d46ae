// The particle list's columns stand under the header sections of their
// names, in both population windows and for every set of names.
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QListWidget>

#include "PopulationTestSupport.h"
#include "calculator/TfrmBrzTon.h"
#include "populations/HeaderControl.h"
#include "populationlines/ListLines.h"
#include "populations/ParticleList.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"

namespace populations_test {
namespace {

// A window showing a list with its header, as a column layout case sets it up.
struct ListView {
    QWidget* window;
    QGroupBox* box;
    populations::HeaderControl* header;
    populations::ParticleList* memo;
};

// Shows the sphere window, clicks the radio button for mode 0 or 1 and then picks the distribution
// row. The returned view points at that window's group box, header and list, so every later
// measurement is taken in one window.
ListView SphereWindow(int mode, int distribution)
{
    // Every sphere case reuses this same global window, so each case must set both the mode and
    // the distribution itself rather than rely on an earlier case.
    TfrmRandPartik* w = frmRandPartik;
    w->show();
    Find<QAbstractButton>(w, mode == 0 ? "rgIzbor0" : "rgIzbor1")->click();
    Find<QListWidget>(w, "SelectDistribution")->setCurrentRow(distribution);
    return {w, w->GroupBox3, w->HeaderControl1, w->Memo1};
}

// The shape class is set in the main window's shape list before the grain window is shown. The
// distribution is chosen only after show, because showing clears the distribution choice (see
// DistributionChoiceOnShowingIsCleared).
ListView GrainWindow(int shapeClass)
{
    TfrmRandNonSferPartik* w = frmRandNonSferPartik;
    frmBrzTon->PartikShapeList->setCurrentRow(shapeClass);
    w->show();
    Find<QListWidget>(w, "SelectDistribution")->setCurrentRow(0);
    return {w, w->GroupBox3, w->HeaderControl1, w->Memo1};
}

// sections is the expected count of header sections, and columns is how many value columns are
// checked. The empirical table has three sections but only two checked columns.
struct LayoutCase {
    const char* name;
    std::function<ListView()> open;
    int sections;
    int columns;
};

// Lets gtest name a failing case by its name field instead of printing the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListColumns : public WindowTest, public ::testing::WithParamInterface<LayoutCase> {};

// The x of the left edge of character index column of the list's line, in
// the group box's coordinates.
int TextX(const ListView& view, int line, int column)
{
    using Editor = populations::ParticleList;
    // SCI_POSITIONFROMLINE gives the byte offset of the line's start. Adding column as a byte
    // count matches the character index here because these lines hold only digits, signs, letters
    // and spaces.
    const long position = view.memo->SendScintilla(Editor::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) + column;
    const int x = static_cast<int>(view.memo->SendScintilla(Editor::SCI_POINTXFROMPOSITION, 0UL, position));
    // Text and header positions are both mapped into the group box, so they can be compared in one
    // coordinate space.
    return view.memo->viewport()->mapTo(view.box, QPoint(x, 0)).x();
}

int SectionX(const ListView& view, int section, int offset)
{
    // An offset of 0 gives the section's left edge, and an offset equal to its SectionWidth gives
    // its right edge.
    const int x = view.header->sectionViewportPosition(section) + offset;
    return view.header->viewport()->mapTo(view.box, QPoint(x, 0)).x();
}

// The widest value the lists hold (11 characters) and a one-character one:
// each lies within its name's section and is shown without scrolling.
TEST_P(ListColumns, StandUnderTheirNames)
{
    const ListView view = GetParam().open();
    const int columns = GetParam().columns;
    ASSERT_EQ(view.header->SectionCount(), GetParam().sections);
    // 1.2346E-5 is written as the 11-character "1.2346E-005", the widest field the lists hold.
    // Five values are passed so that the line is at least as long as the longest case needs.
    const std::initializer_list<long double> wide{1.2346E-5L, 1.2346E-5L, 1.2346E-5L, 1.2346E-5L, 1.2346E-5L};
    const std::initializer_list<long double> narrow{1, 1, 1, 1, 1};
    std::string wideLine = populations::ValuesLine(wide);
    std::string narrowLine = populations::ValuesLine(narrow);
    // The first field is 12 characters and each later column adds a one-character separator plus
    // an 18-character field. For 3 columns that is 12 + 19*2 = 50, so resize cuts a five-value
    // line down to the checked columns.
    const std::size_t length = 12 + 19 * (columns - 1);
    wideLine.resize(length);
    narrowLine.resize(length);
    populations::SetMemoText(view.memo, QString::fromStdString(wideLine + "\n" + narrowLine + "\n"));
    // The layout is activated and pending events are run, so that the header and list geometry are
    // current before anything is measured.
    view.box->layout()->activate();
    QApplication::processEvents();

    for (int line = 0; line < 2; ++line) {
        const int valueLength = line == 0 ? 11 : 1;
        for (int k = 0; k < columns; ++k) {
            // Values are right-aligned, so column k's value fills [end - valueLength, end). For
            // example, with k = 1 the end is 31 and the wide value starts at character 20.
            const int end = 12 + 19 * k;
            const int left = TextX(view, line, end - valueLength);
            const int right = TextX(view, line, end);
            const int sectionLeft = SectionX(view, k, 0);
            const int sectionRight = SectionX(view, k, view.header->SectionWidth(k));
            EXPECT_GE(left, sectionLeft) << "line " << line << " column " << k;
            EXPECT_LE(right, sectionRight) << "line " << line << " column " << k;
        }
    }
    // The right edge of the list's viewport, in group box coordinates. The end of the cut line
    // must fall inside it, so that no horizontal scrolling is needed.
    const int lineEnd = view.memo->viewport()->mapTo(view.box, QPoint(view.memo->viewport()->width(), 0)).x();
    EXPECT_LE(TextX(view, 0, static_cast<int>(length)), lineEnd);
    view.window->hide();
}

// Rows of the SelectDistribution list. Row 5 gives the empirical table, whose checked column count
// differs from its section count.
enum { kUniform = 0, kEmpirical = 5 };

// GrainWindow(1) leads to four header sections and GrainWindow(0) to five. Each case is named by
// its name field through the generator lambda.
INSTANTIATE_TEST_SUITE_P(
    Windows, ListColumns,
    ::testing::Values(LayoutCase{"spheresByDiameter", [] { return SphereWindow(0, kUniform); }, 3, 3},
                      LayoutCase{"spheresByVelocity", [] { return SphereWindow(1, kUniform); }, 3, 3},
                      LayoutCase{"empiricalTable", [] { return SphereWindow(0, kEmpirical); }, 3, 2},
                      LayoutCase{"twoAxes", [] { return GrainWindow(1); }, 4, 4},
                      LayoutCase{"threeAxes", [] { return GrainWindow(0); }, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace populations_test
