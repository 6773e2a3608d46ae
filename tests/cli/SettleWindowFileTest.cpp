// The population file of settle against the file the sphere population
// window saves for the same generator state, byte for byte.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "calculator/StartUp.h"
#include "cli/Settle.h"
#include "gui/HandlerGuard.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"
#include "populations/MemoLines.h"
#include "populations/TfrmRandPartik.h"
#include "runtime/Random.h"

#include <sstream>

namespace {

// Each test works the frmRandPartik window, shown in SetUp and hidden in TearDown, with scripted
// dialogs. It then compares the file the window saves with settle's output.
class SettleWindowFile : public ::testing::Test {
protected:
    void SetUp() override { frmRandPartik->show(); }
    void TearDown() override { frmRandPartik->hide(); }

    // A missing control fails the test with its name.
    template <typename T>
    T* Find(const char* name)
    {
        T* control = frmRandPartik->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Type(const char* name, const QString& text)
    {
        gui::RunGuarded([&] { gui::SetText(Find<QLineEdit>(name), text); });
    }

    // The window's Save, names line confirmed, into a file; its bytes.
    QByteArray Saved()
    {
        // The confirmation and the file name are queued before Save is triggered, so the scripted
        // dialogs have both answers ready when Save asks.
        const QString name = dir_.filePath("window.dat");
        dialogs_->QueueConfirm(true);
        dialogs_->QueueFileName(name);
        frmRandPartik->Save1->trigger();
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The file's whole content, to be compared as raw bytes.
        return file.readAll();
    }

    // What the window's Save writes, names line confirmed, for this seed.
    QByteArray WindowFile(std::uint32_t seed, int mode, int distribution, const QStringList& parameters,
                          const QString& count)
    {
        // Mode 0 clicks rgIzbor0 and any other mode clicks rgIzbor1; the cases pair 0 with
        // diameters and 1 with velocities.
        Find<QAbstractButton>(mode == 0 ? "rgIzbor0" : "rgIzbor1")->click();
        // The row index picks the distribution: the cases use 0 for uniform, 1 for normal, 3 for
        // exponential and 4 for weibull.
        Find<QListWidget>("SelectDistribution")->setCurrentRow(distribution);
        const char* const edits[] = {"txtPar1", "txtPar2", "txtPar3"};
        // Parameters go into txtPar1 to txtPar3 in order, as many as are given.
        for (int i = 0; i < parameters.size(); ++i)
            Type(edits[i], parameters[i]);
        Type("txtPartCount", count);
        // The seed is set just before the click that generates the particles, so the window starts
        // from the same seed that settle gets with --seed.
        rt::SetRandSeed(seed);
        Find<QPushButton>("btnOK")->click();
        return Saved();
    }

    calculator::StartUpWindows windows_;
    // The scripted dialogs answer the window's questions while the fixture lives.
    gui::ScriptedDialogsScope dialogs_;
    // Saved files go into this temporary directory.
    QTemporaryDir dir_;
};

// Like Settle in SettleRun.h, but a non-zero status fails the test and prints the error stream,
// and only the output is returned.
std::string SettleFile(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::RunSettle(args, in, out, err), 0) << err.str();
    return out.str();
}

TEST_F(SettleWindowFile, SameSeedGivesTheWindowsFileByteForByte)
{
    const struct {
        std::uint32_t seed;
        int mode;
        int distribution;
        QStringList parameters;
        std::vector<std::string> args;
    } cases[] = {
        {11, 0, 0, {"0.1", "0.5"}, {"--mode", "diameters", "--distribution", "uniform", "--min", "0.1", "--max", "0.5"}},
        {12, 0, 1, {"1", "2"}, {"--mode", "diameters", "--distribution", "normal", "--min", "1", "--max", "2"}},
        {13, 1, 3, {"0.01", "0.05"},
         {"--mode", "velocities", "--distribution", "exponential", "--min", "0.01", "--mean", "0.05"}},
        {14, 0, 4, {"0.1", "0.3", "1.5"},
         {"--mode", "diameters", "--distribution", "weibull", "--min", "0.1", "--scale", "0.3", "--shape", "1.5"}},
    };
    for (const auto& c : cases) {
        // 300 particles, the same as --count below.
        const QByteArray window = WindowFile(c.seed, c.mode, c.distribution, c.parameters, "300");
        std::vector<std::string> args{"population", "--count", "300", "--seed", std::to_string(c.seed)};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The message names the distribution, which is the fourth of the case's arguments.
        EXPECT_EQ(SettleFile(args), window.toStdString()) << c.args[3];
    }
}

// The empirical table typed into the list, and the same table as CSV.
TEST_F(SettleWindowFile, EmpiricalTableGivesTheWindowsFileByteForByte)
{
    // Row 5 is the empirical table, filled from the memo.
    Find<QListWidget>("SelectDistribution")->setCurrentRow(5);
    // Each memo line holds a cumulative probability and a diameter, the same pairs as the CSV
    // below.
    populations::SetMemoText(frmRandPartik->Memo1, "0.1 0.063\n0.5 0.125\n1 0.25\n");
    Type("txtPartCount", "500");
    rt::SetRandSeed(77);
    Find<QPushButton>("btnOK")->click();
    const QByteArray window = Saved();
    const std::string table = "cumulative_probability,diameter_mm\n0.1,0.063\n0.5,0.125\n1,0.25\n";
    EXPECT_EQ(SettleFile({"population", "--distribution", "empirical", "--count", "500", "--seed", "77"}, table),
              window.toStdString());
}

}  // namespace
