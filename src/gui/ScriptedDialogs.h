#pragma once
// A dialogs service for tests: records every call in order and answers from
// queues that the test fills. With a queue empty, each dialog answers as a
// user who cancels would: Confirm false (No), InputBox the default text, the
// file dialogs an empty name, Print false, ChooseColor nothing.
//
//     gui::ScriptedDialogsScope dialogs;      // installed until scope end
//     dialogs->QueueConfirm(true);
//     ... drive the window ...
//     EXPECT_EQ(dialogs->Last().text, "Short axis > Long axis!!!");
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QPageLayout>
#include <QStringList>

#include "gui/Dialogs.h"

namespace gui {

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind {
        Error,
        Warning,
        Information,
        Address,
        Confirm,
        InputBox,
        SaveFileName,
        OpenFileName,
        OpenPictureFileName,
        SavePictureFileName,
        Print,
        ChooseColor,
    };

    // One recorded call. title: the box's or dialog's title ("Error",
    // "Confirm", the input box's caption, the file dialog's title); text:
    // the message or the input prompt; the other fields as passed.
    struct Call {
        Kind kind;
        QString title;
        QString text;
        QString defaultText;
        QString filter;
        QString defaultSuffix;
        QString initialName;
        QColor initialColor;
        // The address of an address box.
        QString address;
        // The print dialog's printer as it opened.
        QString printerName;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };

    // Answers, used first in first out.
    void QueueConfirm(bool ok);
    void QueueInput(const QString& text);  // as typed and confirmed with OK
    void QueueInputCancel();
    // One queue serves all four file dialogs.
    void QueueFileName(const QString& fileName);
    // true confirms the print dialog; a non-empty pdfFile makes the printer
    // write to that PDF file, so a test can print without a print queue;
    // userChanges makes the changes a user makes in the dialog.
    void QueuePrint(bool ok, const QString& pdfFile = QString(),
                    std::function<void(QPrinter&)> userChanges = {});
    void QueueColor(const QColor& color);
    void QueueColorCancel();
    // The next progress box is cancelled at its step-th report (from 1);
    // without this a progress box runs to its end.
    void QueueProgressCancel(int step);

    const std::vector<Call>& Calls() const { return calls_; }
    // The last call; throws std::out_of_range when there was none.
    const Call& Last() const;
    // The texts of the calls of one kind, in order.
    QStringList Texts(Kind kind) const;
    void ClearCalls() { calls_.clear(); }

    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    void Information(const QString& text) override;
    void Address(const QString& text, const QString& address) override;
    bool Confirm(const QString& text) override;
    QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) override;
    QString SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                         const QString& initialName) override;
    QString OpenFileName(const QString& title, const QString& filter) override;
    QString OpenPictureFileName(const QString& title, const QString& filter) override;
    QString SavePictureFileName(const QString& title, const QString& filter,
                                const QString& defaultSuffix) override;
    bool Print(QPrinter& printer) override;
    std::optional<QColor> ChooseColor(const QColor& initial) override;
    // Progress boxes are kept apart from the other calls (a run opens one
    // whether or not it lasts long enough to show it): their texts in order,
    // and the reports they were given.
    std::unique_ptr<ProgressBox> Progress(const QString& text, int maximum) override;
    const QStringList& ProgressTexts() const { return progressTexts_; }
    int ProgressSteps() const { return progressSteps_; }

private:
    struct InputAnswer {
        bool ok;
        QString text;
    };
    struct PrintAnswer {
        bool ok;
        QString pdfFile;
        std::function<void(QPrinter&)> userChanges;
    };

    Call& Record(Kind kind, const QString& title, const QString& text);
    QString NextFileName();

    std::vector<Call> calls_;
    std::deque<bool> confirms_;
    std::deque<InputAnswer> inputs_;
    std::deque<QString> fileNames_;
    std::deque<PrintAnswer> prints_;
    std::deque<std::optional<QColor>> colors_;
    std::deque<int> progressCancels_;
    QStringList progressTexts_;
    int progressSteps_ = 0;
};

// Installs a fresh ScriptedDialogs for its lifetime and then restores the
// service that was installed before.
class ScriptedDialogsScope {
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogsScope(const ScriptedDialogsScope&) = delete;
    ScriptedDialogsScope& operator=(const ScriptedDialogsScope&) = delete;

    ScriptedDialogs* operator->() const { return scripted_; }
    ScriptedDialogs& operator*() const { return *scripted_; }

private:
    ScriptedDialogs* scripted_;
    std::unique_ptr<Dialogs> previous_;
};

}  // namespace gui
