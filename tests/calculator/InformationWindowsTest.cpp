// The information windows "Program" and "Method of calculation", opened
// from the main window's menu.
#include <functional>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "CalculatorFixture.h"
#include "calculator/LinkLabel.h"
#include "calculator/ProgramInfo.h"
#include "calculator/TfrmAbout.h"
#include "calculator/TfrmAboutCalc.h"
#include "calculator/UrlOpener.h"

namespace {

// For each test, the program's URL opener is replaced by a recorder; browser_ decides whether the
// recorder reports a failed start.
class InformationWindows : public CalculatorTest {
protected:
    InformationWindows()
    {
        // Each requested address is noted in opened_. When browser_ is false, notOpened is called,
        // as an opener that found no browser would do. The previous opener is kept so it can be
        // restored.
        previousOpener_ = calculator::SetUrlOpener([this](const QUrl& url, const std::function<void()>& notOpened) {
            opened_ << url.toString();
            if (!browser_)
                notOpened();
        });
    }
    // Restoring the opener keeps the recorder, which captures this fixture, from outliving it.
    ~InformationWindows() override { calculator::SetUrlOpener(previousOpener_); }

    // Chooses a menu item; look runs on the modal window once it shows, and
    // the window is closed afterwards.
    void ShowAndLook(QAction* item, const std::function<void(QDialog&)>& look)
    {
        // looked shows whether the timer ran. If no modal window showed, the ASSERT only leaves
        // the lambda, looked stays false, and the EXPECT below fails.
        bool looked = false;
        // A zero-delay timer runs once events are processed again, which is while the modal window
        // opened by trigger is up.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            look(*window);
            looked = true;
            // Closing the window ends its modal loop, so trigger can return.
            window->close();
        });
        // The test expects trigger to return only after the timer has looked at the window and
        // closed it.
        item->trigger();
        EXPECT_TRUE(looked);
    }

    // The pointer enters and leaves a link: the hand shows over it only.
    static void ExpectHandWhileOver(calculator::LinkLabel* link)
    {
        // The cursor is read from the link's top-level window, where the link is expected to set
        // it, not from the link itself.
        QWidget* window = link->window();
        // (1, 1) lies inside the link in local, window and screen coordinates alike.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    }

    QStringList opened_;
    bool browser_ = true;  // whether the opener finds a browser

private:
    calculator::UrlOpener previousOpener_;
};

// Each menu choice must build a new dialog in frmAbout and destroy it on closing. QPointer becomes
// null once its object is deleted, and frmAbout is reset to nullptr.
TEST_F(InformationWindows, VersionShowsAFreshProgramWindowEachTime)
{
    std::vector<QPointer<QDialog>> shown;
    for (int opening = 0; opening < 2; ++opening)
        ShowAndLook(frmBrzTon->Version1, [&](QDialog& window) {
            EXPECT_EQ(&window, frmAbout);
            EXPECT_EQ(window.windowTitle(), "Program");
            EXPECT_EQ(window.size(), QSize(532, 318));
            EXPECT_EQ(window.findChild<QLabel*>("lblVersion")->text(),
                      QStringLiteral("Version %1").arg(calculator::kProgramVersion));
            EXPECT_EQ(window.findChild<QLabel*>("Image2")->pixmap().size(), QSize(305, 121));
            shown.emplace_back(&window);
        });
    ASSERT_EQ(shown.size(), 2u);
    // Both pointers are null after closing, so the second opening did not reuse the first window.
    EXPECT_TRUE(shown[0].isNull());
    EXPECT_TRUE(shown[1].isNull());
    EXPECT_EQ(frmAbout, nullptr);
}

TEST_F(InformationWindows, CalculationListsTheWorksAndLinksTwoOfThem)
{
    QPointer<QDialog> shown;
    ShowAndLook(frmBrzTon->Calculation1, [&](QDialog& window) {
        shown = &window;
        EXPECT_EQ(&window, frmAboutCalc);
        EXPECT_EQ(window.windowTitle(), "Method of calculation");
        EXPECT_EQ(window.size(), QSize(506, 237));

        auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
        const QStringList lines = memo->toPlainText().split('\n');
        // Ten lines: the heading, blank lines at 1, 4, 7 and 9, and the entries of the works
        // between them.
        ASSERT_EQ(lines.size(), 10);
        EXPECT_EQ(lines[0], "Methods for calculating of particles settling velocity have been taken from works:");
        for (int empty : {1, 4, 7, 9})
            EXPECT_EQ(lines[empty], QString()) << empty;
        // The memo can be edited while the window is open.
        QTest::keyClicks(memo, "x");
        // keyClicks sends the key to the memo directly; the check is that the memo accepts the
        // edit.
        EXPECT_TRUE(memo->toPlainText().contains('x'));

        auto* see2 = window.findChild<calculator::LinkLabel*>("Label1");
        auto* see3 = window.findChild<calculator::LinkLabel*>("Label2");
        EXPECT_EQ(see2->text(), "See 2");
        EXPECT_EQ(see3->text(), "See 3");
        // Label1 is clicked before Label2, which sets the order expected in opened_.
        QTest::mouseClick(see2, Qt::LeftButton);
        QTest::mouseClick(see3, Qt::LeftButton);
        ExpectHandWhileOver(see2);
        ExpectHandWhileOver(see3);
    });
    // Exactly one address per link, each opened once, in click order.
    EXPECT_EQ(opened_, QStringList({"https://doi.org/10.5004/dwt.2010.1079",
                                    "https://doi.org/10.1029/WR018i006p01615"}));
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(frmAboutCalc, nullptr);
    // With a browser present, no dialog is shown.
    EXPECT_TRUE(dialogs_->Calls().empty());
}

// Without a web browser each link says so in a box that holds its address.
TEST_F(InformationWindows, ALinkWithoutABrowserShowsItsAddress)
{
    // From now on the recorder calls notOpened for every address.
    browser_ = false;
    ShowAndLook(frmBrzTon->Calculation1, [&](QDialog& window) {
        QTest::mouseClick(window.findChild<calculator::LinkLabel*>("Label1"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<calculator::LinkLabel*>("Label2"), Qt::LeftButton);
    });
    // Each failed link gives one Address box, in click order, holding that link's address.
    const auto& calls = dialogs_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    const char* const addresses[] = {"https://doi.org/10.5004/dwt.2010.1079", "https://doi.org/10.1029/WR018i006p01615"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].kind, gui::ScriptedDialogs::Kind::Address);
        EXPECT_EQ(calls[i].address, addresses[i]);
        EXPECT_EQ(calls[i].text,
                  "No web browser could be started for this address. Copy it into a browser to open it:");
    }
}

// Runs the event loop until done() holds, for at most 10 s.
bool WaitFor(const std::function<bool()>& done)
{
    // Polls in 20 ms steps, at most 500 of them. done() is checked again on return, so a condition
    // met during the last wait still counts.
    for (int waited = 0; waited < 10000 && !done(); waited += 20)
        QTest::qWait(20);
    return done();
}

// The desktop's opener with a stand-in xdg-open, which notes the address
// it was given, or with none at all (the offscreen platform then knows no
// browser).
TEST(DesktopBrowser, AFailedStartIsReportedOnceItIsKnown)
{
    struct Case {
        const char* name;
        const char* xdgOpen;  // the stand-in's script; nullptr: none installed
        bool reported;
    };
    // The first script prints an error and exits with 3 and must be reported. The second exits
    // with 0 and must not be. The third case installs no xdg-open at all.
    const Case cases[] = {
        {"xdg-open finds no browser", "echo \"no method available\" >&2; exit 3", true},
        {"xdg-open starts one", "exit 0", false},
        {"no xdg-open", nullptr, true},
    };
    const QString address = "https://doi.org/10.1029/WR018i006p01615";
    // The real PATH is kept so it can be put back right after the call.
    const QByteArray path = qgetenv("PATH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir bin;
        // The script writes the address it received into this file.
        const QString noted = bin.filePath("noted");
        if (c.xdgOpen != nullptr) {
            QFile script(bin.filePath("xdg-open"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // The script writes $1 to a .part file and then renames it, so "noted" appears only
            // once it is complete; the exists check below never sees half a write. The case's own
            // lines run after that.
            script.write(QString("#!/bin/sh\nprintf %s \"$1\" > '%1.part'; /bin/mv '%1.part' '%1'\n%2\n")
                             .arg(noted, c.xdgOpen)
                             .toLocal8Bit());
            script.close();
            // Without the owner's execute bit, the script could not be run through the PATH
            // lookup.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        // PATH holds only the temporary directory, so the script, or nothing, is found there.
        // Because PATH is restored right after the call, the lookup has to happen before
        // OpenInDesktopBrowser returns.
        qputenv("PATH", bin.path().toLocal8Bit());
        int reports = 0;
        // reports counts calls of the failure callback; these may arrive later, from the event
        // loop.
        calculator::OpenInDesktopBrowser(QUrl(address), [&] { ++reports; });
        qputenv("PATH", path);
        if (c.xdgOpen != nullptr) {
            // First the script must have run and noted its argument.
            ASSERT_TRUE(WaitFor([&] { return QFile::exists(noted); }));
            if (c.reported)
                EXPECT_TRUE(WaitFor([&] { return reports > 0; }));
            // The extra 300 ms gives a late or second report time to arrive before the count is
            // checked, and also covers the success case.
            QTest::qWait(300);
            QFile file(noted);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(file.readAll()), address);
        }
        // Exactly one report when the start failed. With no xdg-open nothing is waited for, so
        // that report must have come before the call returned.
        EXPECT_EQ(reports, c.reported ? 1 : 0);
    }
}

}  // namespace
