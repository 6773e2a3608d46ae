#pragma once
// One service through which every modal interaction of the program passes:
// message boxes, the one-line input prompt, file, picture, print and colour
// dialogs. The program installs QtDialogs at start; tests install
// ScriptedDialogs (ScriptedDialogs.h), which records what was shown and
// answers as the test says, so no test waits for a person.
#include <memory>
#include <optional>

#include <QColor>
#include <QString>

class QPrinter;
class QWidget;

namespace gui {

// The progress box of one long run; closes when destroyed.
class ProgressBox {
public:
    virtual ~ProgressBox() = default;
    // Tells how far the run has come (0 .. the maximum it was opened with);
    // false once the user has pressed Cancel.
    virtual bool Step(int done) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Box titled "Error", error icon, one OK button. Also the runtime's
    // standard error box.
    virtual void Error(const QString& text) = 0;
    // Box titled "Warning", warning icon, one OK button.
    virtual void Warning(const QString& text) = 0;
    // Box titled "Information", information icon, one OK button.
    virtual void Information(const QString& text) = 0;
    // Box titled "Information", information icon: text, then address in a
    // line the user can select, and buttons "Copy Address" (copies it to
    // the clipboard) and OK. For an address the program could not open.
    virtual void Address(const QString& text, const QString& address) = 0;
    // Box titled "Confirm", question icon, buttons No and OK; true for OK.
    virtual bool Confirm(const QString& text) = 0;

    // The one-line input prompt: returns the typed text, or defaultText when
    // the user cancels.
    virtual QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) = 0;

    // The file dialogs take Qt's filter strings, entries separated by ";;"
    // ("Data files (*.dat);;All files (*)").
    // Save dialog: the chosen file name (with defaultSuffix added when the
    // name has none), or an empty string when cancelled.
    virtual QString SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                                 const QString& initialName) = 0;
    // Open dialog: the chosen existing file, or an empty string.
    virtual QString OpenFileName(const QString& title, const QString& filter) = 0;
    // Open-picture dialog (with a preview where the platform has one).
    virtual QString OpenPictureFileName(const QString& title, const QString& filter) = 0;
    // The open-picture dialog as the chart editor runs it: titled "Open",
    // offering every picture the program reads (picture::OpenPictureFilter).
    QString OpenPicture();
    // Save-picture dialog.
    virtual QString SavePictureFileName(const QString& title, const QString& filter,
                                        const QString& defaultSuffix) = 0;

    // Print dialog on printer; true when the user confirms (the printer then
    // holds the chosen printer and settings).
    virtual bool Print(QPrinter& printer) = 0;

    // Colour dialog: the chosen colour, or nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(const QColor& initial) = 0;

    // A modal progress box with text, a bar up to maximum and a Cancel
    // button, which appears only when the run looks like taking longer than
    // about a second.
    virtual std::unique_ptr<ProgressBox> Progress(const QString& text, int maximum) = 0;
};

// The service in use. Before SetDialogs is called this is the real Qt one.
Dialogs& dialogs();
// Installs another service (tests); returns the previous one.
std::unique_ptr<Dialogs> SetDialogs(std::unique_ptr<Dialogs> service);

}  // namespace gui
