// The particle list helpers: reading the list back, the header, the list's
// lines and the .dat file.
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "populations/FillHeaderSections.h"
#include "populations/HeaderControl.h"
#include "populations/ListDocument.h"
#include "populationlines/ListLines.h"
#include "populations/MemoLines.h"
#include "populations/MemoToTable.h"
#include "populations/ParticleList.h"
#include "populations/SaveMemoToDat.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace {

// Restores the decimal point after a test that switches to a comma.
class DecimalSeparatorScope {
public:
    // The current separator is saved before switching, so the destructor can put it back.
    explicit DecimalSeparatorScope(char separator) : previous_(rt::DecimalSeparator())
    {
        rt::SetDecimalSeparator(separator);
    }
    // Restoring in the destructor means a failing assertion inside the test still leaves the
    // previous separator for later tests.
    ~DecimalSeparatorScope() { rt::SetDecimalSeparator(previous_); }

private:
    char previous_;
};

struct TableCase {
    const char* name;
    QString text;
    TNizNiz expected;
};

class MemoToTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(MemoToTableTest, BuildsRowsOfTheFirstLinesWidth)
{
    DecimalSeparatorScope point('.');
    // The table starts with a stale row {{99}}, so the expectation proves TextToTable replaces the
    // table rather than appending to it.
    TNizNiz table{{99}};
    MyDraw::TextToTable(GetParam().text, 1, table);
    EXPECT_EQ(table, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MemoToTableTest,
    ::testing::Values(
        TableCase{"plain", "1 2 3\n4\t5 6\n", {{1, 2, 3}, {4, 5, 6}}},
        TableCase{"trailingEmptyLines", "1 2\n3 4\n\n\n", {{1, 2}, {3, 4}}},
        TableCase{"shortLineFilledWithZeros", "1 2 3\n4\n", {{1, 2, 3}, {4, 0, 0}}},
        TableCase{"longLineCut", "1 2\n3 4 5 6\n", {{1, 2}, {3, 4}}},
        TableCase{"linesWithoutNumbersMakeNoRow", "1 2\n\n   \n\t\n3 4\n  ", {{1, 2}, {3, 4}}},
        TableCase{"firstLineEmptyGivesNoCells", "\n1 2\n", {{}}},
        TableCase{"scientificNotationReadBack", "1.2346E-005 1E005\n", {{1.2346E-5, 1E5}}},
        TableCase{"emptyMemo", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoToTable, StartsAtTheGivenLine)
{
    TNizNiz table;
    MyDraw::TextToTable("name line\n1 2\n3 4\n", 2, table);
    EXPECT_EQ(table, (TNizNiz{{1, 2}, {3, 4}}));
}

TEST(MemoToTable, NamesLineRaisesTheConversionErrorOfItsFirstWord)
{
    TNizNiz table;
    try {
        MyDraw::TextToTable("  Diam. (mm)       SetVel (m/s)\n1 2\n", 1, table);
        FAIL() << "no error";
    } catch (const rt::ConvertError& error) {
        EXPECT_STREQ(error.what(), "'Diam.' is not a valid floating point value");
    }
}

// The names lines that "Save..." puts on top are counted only where they
// stand exactly as written, each on a line of its own.
TEST(LeadingNamesLines, CountsTheExactNamesLinesOnTop)
{
    // The names line exactly as "Save..." writes it, two leading blanks included. Any added word
    // or missing blank makes a line not count.
    const std::string names = "  Diam. (mm)       SetVel (m/s)";
    const struct {
        const char* name;
        std::string text;
        int expected;
    } cases[] = {
        {"none", "1 2\n", 0},
        {"one", names + "\n1 2\n", 1},
        {"threeFromOlderSaves", names + "\n" + names + "\n" + names + "\n1 2\n", 3},
        {"theWholeListWithoutABreak", names, 1},
        {"onlyOnTop", names + "\n1 2\n" + names + "\n", 1},
        {"belowAParticle", "1 2\n" + names + "\n", 0},
        {"aWordMore", names + " x\n1 2\n", 0},
        {"aBlankLess", names.substr(1) + "\n1 2\n", 0},
        {"emptyList", "", 0},
    };
    // Counting stops at the first line that is not an exact whole-line match. A names line further
    // down, or one below a particle, is never counted.
    for (const auto& c : cases)
        EXPECT_EQ(populations::LeadingNamesLines(c.text, names), c.expected) << c.name;
    EXPECT_EQ(populations::LeadingNamesLines("\n\n1 2\n", ""), 0);
}

TEST(MemoLines, EveryLineEndsWithABreak)
{
    // An empty list gives no lines at all, not a single empty line.
    populations::ParticleList memo;
    EXPECT_TRUE(populations::MemoLines(&memo).isEmpty());
    populations::SetMemoText(&memo, "a\nb\n");
    EXPECT_EQ(populations::MemoLines(&memo), (QStringList{"a", "b"}));
    // InsertMemoLine at index 0 puts the line on top with its own break, so the text stays one
    // line per break.
    populations::InsertMemoLine(&memo, 0, "names");
    EXPECT_EQ(memo.toPlainText(), "names\na\nb\n");
}

// A run's lines go into a document beside the list: the list keeps its old
// text until the new one is shown, and a document never shown leaves it
// alone. Shown, the text is the list's own: UTF-8, '\n' breaks, undo from
// there on.
TEST(ListDocument, BuiltBesideTheListAndShownInOneStep)
{
    populations::ParticleList memo;
    memo.SetBytes("old\n");
    {
        // A document that is destroyed without ShowIn leaves the list's text untouched.
        populations::ListDocument discarded;
        discarded.Append("1 2\n");
    }
    EXPECT_EQ(memo.Bytes(), "old\n");

    populations::ListDocument lines;
    EXPECT_TRUE(lines.Empty());
    // Reserve and expect only prepare for size. The shown bytes are exactly the two pieces passed
    // to take, in order.
    lines.Reserve(1000);
    populations::LineSink sink = lines.Sink();
    sink.take("1 2\n");
    sink.expect(500);
    // The second line holds a two-byte UTF-8 sequence, which checks that the bytes pass through
    // unchanged and are read back as UTF-8.
    sink.take("3 \xC2\xB5\n");
    EXPECT_FALSE(lines.Empty());
    EXPECT_EQ(memo.Bytes(), "old\n");
    // ShowIn replaces the list's text in one step and becomes the start of the undo history, so
    // nothing is undoable right after it.
    lines.ShowIn(memo);
    EXPECT_EQ(memo.Bytes(), "1 2\n3 \xC2\xB5\n");
    EXPECT_EQ(memo.toPlainText(), QString::fromUtf8("1 2\n3 \xC2\xB5\n"));
    EXPECT_FALSE(memo.isUndoAvailable());

    memo.setCursorPosition(1, 0);
    memo.SendScintilla(QsciScintillaBase::SCI_NEWLINE);
    EXPECT_EQ(memo.Bytes(), "1 2\n\n3 \xC2\xB5\n");
    EXPECT_TRUE(memo.isUndoAvailable());
}

struct HeaderCase {
    const char* name;
    TStringDynArray names;
    std::vector<int> widths;
    int total;
};

class FillHeaderSectionsTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(FillHeaderSectionsTest, WidthFollowsTheNameAtEightPoints)
{
    // Section widths follow the text at the font in use, so the font is fixed at 8 points. The
    // "old" section checks that filling replaces any existing sections.
    populations::HeaderControl header;
    QFont font = header.font();
    font.setPointSize(8);
    header.setFont(font);
    header.InsertSection(0, "old");
    // total starts at -1 so the expectation proves FillHeaderSections writes it.
    int total = -1;
    MyDraw::FillHeaderSections(GetParam().names, &header, total);
    ASSERT_EQ(header.SectionCount(), static_cast<int>(GetParam().names.size()));
    for (int i = 0; i < header.SectionCount(); ++i) {
        EXPECT_EQ(header.SectionText(i).toStdString(), GetParam().names[i]);
        EXPECT_EQ(header.SectionWidth(i), GetParam().widths[i]);
    }
    EXPECT_EQ(total, GetParam().total);
}

// Widths fit each name, but never fall below 50 for short or empty names. The total is their sum:
// 80 + 96 + 72 = 248, and 80 + 80 + 50 = 210.
INSTANTIATE_TEST_SUITE_P(
    Names, FillHeaderSectionsTest,
    ::testing::Values(HeaderCase{"spheres", {"Diam. (mm)", "SetVel (m/s)", "Mass (mg)"}, {80, 96, 72}, 248},
                      HeaderCase{"empirical", {"   F(x)   ", "Diam. (mm)", ""}, {80, 80, 50}, 210},
                      HeaderCase{"shortNames", {"a", "bb"}, {50, 50}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderControl, UserCannotDragASectionBelowItsMinimum)
{
    populations::HeaderControl header;
    header.InsertSection(0, "Diam. (mm)");
    // With a minimum of 80, a resize to 20 is held at 80, while a resize to 120 is taken as given.
    header.SetSectionMinWidth(0, 80);
    header.resizeSection(0, 20);
    EXPECT_EQ(header.SectionWidth(0), 80);
    header.resizeSection(0, 120);
    EXPECT_EQ(header.SectionWidth(0), 120);
}

TEST(ListLines, ColumnsOf12And18Characters)
{
    DecimalSeparatorScope point('.');
    // Fields are 12 characters for the first column and 18 for each later one, right-aligned and
    // separated by a single space. For example, 0.0335 is padded with 12 spaces to fill 18.
    EXPECT_EQ(populations::ValuesLine({0.25L, 0.0335L, 0.020453L}),
              std::string(8, ' ') + "0.25 " + std::string(12, ' ') + "0.0335 " + std::string(10, ' ') + "0.020453");
    EXPECT_EQ(populations::ValuesLine({123456.7L, 0.0000123456L}),
              "  1.2346E005 " + std::string(7, ' ') + "1.2346E-005");
    // NamesLine uses the same field widths as ValuesLine, so each name stands above its column.
    // The second argument is the number of columns.
    EXPECT_EQ(populations::NamesLine({"Diam. (mm)", "SetVel (m/s)", "Mass (mg)"}, 3),
              "  Diam. (mm) " + std::string(6, ' ') + "SetVel (m/s) " + std::string(9, ' ') + "Mass (mg)");
}

// Five significant digits; scientific notation from 100000 up and below
// 0.0001, with an exponent of at least three digits.
TEST(ListLines, ValuesInTheGeneralFormatOfFiveDigits)
{
    DecimalSeparatorScope point('.');
    // 99999.4 stays fixed-point as 99999, but 99999.6 rounds to 100000 at five digits and so
    // switches to "1E005". 0.0001 stays fixed, while 0.00009999 is already scientific.
    const std::pair<long double, const char*> cases[] = {
        {1, "1"},
        {0, "0"},
        {-0.5L, "-0.5"},
        {0.0001L, "0.0001"},
        {99999.4L, "99999"},
        {99999.6L, "1E005"},
        {123456.7L, "1.2346E005"},
        {0.0000123456L, "1.2346E-005"},
        {0.00009999L, "9.999E-005"},
    };
    for (const auto& [value, text] : cases) {
        const std::string field = populations::ValuesLine({value});
        // A lone value fills only the 12-character first field, right-aligned.
        EXPECT_EQ(field, std::string(12 - std::strlen(text), ' ') + text) << text;
    }
}

// A name longer than its field is written whole and pushes the later
// columns to the right.
TEST(ListLines, LongNamePushesLaterColumnsRight)
{
    // The 15-character name overflows its 12-character field by 3. The separator and the
    // 18-character field for "b" follow it directly, so "b" ends 3 characters later than usual.
    EXPECT_EQ(populations::NamesLine({"A name of 15 ch", "b"}, 2), "A name of 15 ch " + std::string(17, ' ') + "b");
}

TEST(ListLines, MissingNamesAreEmpty)
{
    // Only two names are given for four columns. Each missing name becomes a separator plus an
    // all-blank 18-character field.
    EXPECT_EQ(populations::NamesLine({"DShort (mm)", "DLong (mm)"}, 4),
              " DShort (mm) " + std::string(8, ' ') + "DLong (mm) " + std::string(18, ' ') + " " +
                  std::string(18, ' '));
}

TEST(DatFile, BytesUnderPointAndComma)
{
    // Each line ends in CR LF, and the decimal separator in the file follows the one set for
    // formatting. The character U+00B0 is written as the single byte 0xB0, not as UTF-8.
    for (char separator : {'.', ','}) {
        DecimalSeparatorScope scope(separator);
        const QString line = QString::fromStdString(populations::ValuesLine({0.25L, 1.5L}));
        const QByteArray bytes = MyDraw::DatFileBytes({"  Diam. (mm)", line, "typed 20\u00B0C"});
        const QByteArray expected = QByteArray("  Diam. (mm)\r\n") + "        0" + separator + "25 " +
                                    QByteArray(15, ' ') + "1" + separator + "5\r\ntyped 20\xB0" + "C\r\n";
        EXPECT_EQ(bytes, expected) << separator;
    }
}

TEST(DatFile, ReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("list.dat");
    // The second write must leave only the new line, with no remains of the longer old content.
    MyDraw::WriteDatFile(name, {"old", "lines", "here"});
    MyDraw::WriteDatFile(name, {"new"});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new\r\n"));
    // Only list.dat is in the folder, so replacing the file leaves no side file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.dat"});
}

TEST(DatFile, FailureNamesTheFileAndLeavesNoFile)
{
    QTemporaryDir dir;
    // The subfolder does not exist, so the file cannot be created. The error text starts with the
    // quoted file name.
    const QString name = dir.filePath("missing/list.dat");
    try {
        MyDraw::WriteDatFile(name, {"1 2"});
        FAIL() << "no error";
    } catch (const rt::Error& error) {
        EXPECT_TRUE(QString(error.what()).startsWith("Cannot create file \"" + name + "\". ")) << error.what();
    }
    // A failed write leaves no file under the name.
    EXPECT_FALSE(QFile::exists(name));
}

// A name that belongs to a pipe or a folder (or a device) is refused and
// left as it is, never replaced by a data file.
TEST(DatFile, RefusesANameThatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.dat");
    // Creates a named pipe that has the .dat name.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.dat");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.dat"));
    for (const QString& name : {pipe, folder}) {
        try {
            MyDraw::WriteDatFile(name, {"1 2"});
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const rt::Error& error) {
            EXPECT_EQ(error.what(), "Cannot create file \"" + name.toStdString() +
                                        "\". The name belongs to a folder, device or other special file.");
        }
    }
    // After both refusals, the pipe is still a FIFO and the folder still a folder.
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The folder holds exactly the two special entries, so no data file was created beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"folder.dat", "pipe.dat"}));
}

}  // namespace

namespace {

// The file's bytes straight from the list's text are those of its lines.
TEST(DatFile, BytesOfTheTextAreThoseOfItsLines)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {{"", {}},
                 {"a", {"a"}},
                 {"a\n", {"a"}},
                 {"a\n\nb", {"a", "", "b"}},
                 {"\n", {""}},
                 {"  0.25 \xc2\xb5m\n1\n", {QString::fromUtf8("  0.25 \xc2\xb5m"), "1"}},
                 {"\xe2\x82\xac\n", {QString::fromUtf8("\xe2\x82\xac")}}};
    // A final break ends the last line and adds no empty line. A lone "\n" is one empty line, and
    // empty text has no lines.
    for (const auto& c : cases)
        EXPECT_EQ(MyDraw::DatFileBytes(std::string_view(c.text)), MyDraw::DatFileBytes(c.lines)) << c.text;
}

}  // namespace
