/*
 * Tests gui::ScriptedDialogs, the dialogs service that ScriptedDialogsScope puts behind
 * gui::dialogs() in place of real dialogs. Each call is recorded with its kind, title and
 * arguments. Answers come from queues filled beforehand through QueueConfirm, QueueInput,
 * QueueFileName, QueueColor and QueuePrint. An empty queue answers as a user who cancelled, and
 * closing a scope brings back the service that was active before it.
 */
#include "gui/ScriptedDialogs.h"
#include "picture/PictureLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using Kind = gui::ScriptedDialogs::Kind;

TEST(ScriptedDialogsTest, RecordsCallsInOrderAndAnswersFromTheQueues)
{
    gui::ScriptedDialogsScope scripted;
    // Answers are queued before the calls that take them, one per call.
    scripted->QueueConfirm(true);
    scripted->QueueInput("12");
    scripted->QueueFileName("/tmp/a.dat");
    scripted->QueueColor(Qt::red);

    gui::Dialogs& d = gui::dialogs();
    d.Error("Not selected types of particles!");
    d.Warning("w");
    d.Information("i");
    EXPECT_TRUE(d.Confirm("Sure?"));
    EXPECT_EQ(d.InputBox("Classes", "Number of classes:", "10"), "12");
    EXPECT_EQ(d.SaveFileName("Save", "Data files (*.dat)", "dat", "list.dat"), "/tmp/a.dat");
    EXPECT_EQ(d.ChooseColor(Qt::blue), QColor(Qt::red));

    const auto& calls = scripted->Calls();
    ASSERT_EQ(calls.size(), 7u);
    const Kind kinds[] = {Kind::Error, Kind::Warning, Kind::Information, Kind::Confirm,
                          Kind::InputBox, Kind::SaveFileName, Kind::ChooseColor};
    // The ChooseColor record carries an empty title.
    const char* titles[] = {"Error", "Warning", "Information", "Confirm", "Classes", "Save", ""};
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, kinds[i]) << i;
        EXPECT_EQ(calls[i].title, titles[i]) << i;
    }
    EXPECT_EQ(calls[0].text, "Not selected types of particles!");
    EXPECT_EQ(calls[4].text, "Number of classes:");
    EXPECT_EQ(calls[4].defaultText, "10");
    EXPECT_EQ(calls[5].filter, "Data files (*.dat)");
    EXPECT_EQ(calls[5].defaultSuffix, "dat");
    EXPECT_EQ(calls[5].initialName, "list.dat");
    // Each record keeps the arguments of its own kind of call: text and default for InputBox,
    // filter, suffix and initial name for SaveFileName, and the initial colour for ChooseColor.
    EXPECT_EQ(calls[6].initialColor, QColor(Qt::blue));
}

TEST(ScriptedDialogsTest, EmptyQueuesAnswerAsACancellingUser)
{
    gui::ScriptedDialogsScope scripted;
    gui::Dialogs& d = gui::dialogs();
    QPrinter printer;

    EXPECT_FALSE(d.Confirm("Sure?"));
    // An empty queue gives back the default text, as Cancel does. Empty file name queues give an
    // empty name, and Print and Confirm give false.
    EXPECT_EQ(d.InputBox("c", "p", "default"), "default");
    EXPECT_EQ(d.OpenFileName("Open", "*"), "");
    EXPECT_EQ(d.OpenPictureFileName("Open picture", "*.bmp"), "");
    EXPECT_EQ(d.SavePictureFileName("Save picture", "*.emf", "emf"), "");
    EXPECT_FALSE(d.Print(printer));
    EXPECT_FALSE(d.ChooseColor(Qt::red).has_value());

    // Explicit cancel entries answer the same way an empty queue does.
    scripted->QueueInputCancel();
    scripted->QueueColorCancel();
    EXPECT_EQ(d.InputBox("c", "p", "default"), "default");
    EXPECT_FALSE(d.ChooseColor(Qt::red).has_value());
}

TEST(ScriptedDialogsTest, TheOpenPictureDialogOffersEveryPictureTheProgramReads)
{
    gui::ScriptedDialogsScope scripted;
    scripted->QueueFileName("/tmp/back.emf");
    EXPECT_EQ(gui::dialogs().OpenPicture(), "/tmp/back.emf");
    EXPECT_EQ(scripted->Last().kind, Kind::OpenPictureFileName);
    EXPECT_EQ(scripted->Last().title, "Open");
    // OpenPicture opens titled "Open" with the program's picture filter, which must name each
    // pattern listed below.
    EXPECT_EQ(scripted->Last().filter, picture::OpenPictureFilter());
    for (const char* pattern : {"*.bmp", "*.ico", "*.jpg", "*.png", "*.gif", "*.tif", "*.wmf", "*.emf"})
        EXPECT_TRUE(scripted->Last().filter.contains(pattern)) << pattern;
}

TEST(ScriptedDialogsTest, ConfirmedPrintCanWriteToAPdfFile)
{
    gui::ScriptedDialogsScope scripted;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    // Confirms the print and sends the printer's output to the PDF file.
    scripted->QueuePrint(true, pdf);

    QPrinter printer;
    ASSERT_TRUE(gui::dialogs().Print(printer));
    {
        // Leaving the inner block destroys the painter, which ends painting and finishes the file
        // before its size is read.
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        painter.drawText(100, 100, "x");
    }
    EXPECT_GT(QFile(pdf).size(), 0);
}

TEST(ScriptedDialogsTest, ScopeRestoresThePreviousService)
{
    gui::ScriptedDialogsScope outer;
    {
        gui::ScriptedDialogsScope inner;
        gui::dialogs().Error("inner");
        // Inside the inner scope, calls reach the inner service only.
        EXPECT_EQ(inner->Calls().size(), 1u);
    }
    gui::dialogs().Error("outer");
    // Once the inner scope closes, calls reach the outer service again, and it saw only "outer".
    EXPECT_EQ(outer->Texts(Kind::Error), QStringList{"outer"});
}

}  // namespace
