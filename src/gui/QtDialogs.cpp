/*
 * Implements the dialogs service with real Qt dialogs, each parented to the active window and run
 * modally with exec. Message boxes share ShowBox, and the file methods share SaveDialog,
 * OpenDialog and RunFileDialog. Progress hands out a box whose Step the caller invokes as its work
 * advances; the Qt dialog behind it shows itself only when needed.
 */
#include "gui/QtDialogs.h"

#include "gui/PicturePreview.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QStyle>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>

namespace gui {
namespace {

QWidget* ActiveWindow()
{
    return QApplication::activeWindow();
}

// Width that shows caption whole in a title bar, which window managers draw
// in bold beside an icon and three buttons.
int TitleBarRoom(QFont font, const QString& caption)
{
    font.setBold(true);
    constexpr int kIconAndButtons = 140;
    return QFontMetrics(font).horizontalAdvance(caption) + kIconAndButtons;
}

int ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
            QMessageBox::StandardButton escapeButton)
{
    // The default and Escape buttons are set separately, so Escape can answer differently from
    // Enter. exec returns the StandardButton that was pressed.
    QMessageBox box(icon, title, text, buttons, ActiveWindow());
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return box.exec();
}

void ShowOkBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    ShowBox(icon, title, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

QString RunFileDialog(QFileDialog& dialog)
{
    // Cancelling, or accepting with no file selected, gives an empty string, which callers read as
    // no file. Otherwise the result is the first selected file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// Lists the files with their size, type and date, and opens wide enough
// for those columns beside a picture preview (within the screen).
void ShowFileDetailsWhole(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    const QFontMetrics metrics(dialog.font());
    // The wanted size is 150 average characters by 30 lines; with 7-pixel characters and 16-pixel
    // lines that is 1050x480. It is capped by the screen's free area, and expandedTo never makes
    // the dialog smaller than Qt opened it.
    QSize wanted(metrics.averageCharWidth() * 150, metrics.lineSpacing() * 30);
    if (const QScreen* screen = dialog.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    dialog.resize(dialog.size().expandedTo(wanted));
}

// The first extension a filter entry lists ("PNG pictures (*.png)" gives
// "png"), or fallback for one without ("All files (*)").
QString FirstExtension(const QString& filter, const QString& fallback)
{
    // The pattern is static, so it compiles once. Only the first "*.ext" counts, so "Pictures
    // (*.png *.jpg)" gives "png".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : fallback;
}

QString SaveDialog(const QString& title, const QString& filter, const QString& defaultSuffix,
                   const QString& initialName)
{
    QFileDialog dialog(ActiveWindow(), title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // A name typed without an extension gets that of the kind chosen in the
    // dialog's filter list.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, defaultSuffix](const QString& chosen) {
        // Choosing an entry without an extension, such as "All files (*)", falls back to the
        // caller's default suffix rather than clearing it.
        dialog.setDefaultSuffix(FirstExtension(chosen, defaultSuffix));
    });
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    return RunFileDialog(dialog);
}

QString OpenDialog(const QString& title, const QString& filter, bool withPicturePreview)
{
    QFileDialog dialog(ActiveWindow(), title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Only picture dialogs switch to Qt's own dialog, which the preview needs, and to the wider
    // detailed view.
    if (withPicturePreview) {
        AddPicturePreview(dialog);
        ShowFileDetailsWhole(dialog);
    }
    return RunFileDialog(dialog);
}

// Qt's progress dialog, shown by Qt itself once it expects the run to last
// longer than a second.
class QtProgressBox : public ProgressBox {
public:
    QtProgressBox(const QString& text, int maximum) : dialog_(text, QStringLiteral("Cancel"), 0, maximum, ActiveWindow())
    {
        dialog_.setWindowTitle(QApplication::applicationDisplayName());
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(1000);
        // Auto close and auto reset are off, so reaching maximum neither hides nor resets the
        // dialog; it goes away when the box is destroyed.
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }
    bool Step(int done) override
    {
        // The value is recorded first. The method returns false once the user has pressed Cancel,
        // which tells the caller to stop.
        dialog_.setValue(done);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

}  // namespace

void QtDialogs::Error(const QString& text)
{
    ShowOkBox(QMessageBox::Critical, QStringLiteral("Error"), text);
}

void QtDialogs::Warning(const QString& text)
{
    ShowOkBox(QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void QtDialogs::Information(const QString& text)
{
    ShowOkBox(QMessageBox::Information, QStringLiteral("Information"), text);
}

void QtDialogs::Address(const QString& text, const QString& address)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text + QStringLiteral("\n\n") + address,
                    QMessageBox::Ok, ActiveWindow());
    // Plain text shows the address literally, and the selection flags let the user mark and copy
    // parts of it.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Which button ended the box is read from clickedButton after exec.
    QPushButton* copy = box.addButton(QStringLiteral("Copy Address"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // Only Copy Address puts the address, without the message text, on the clipboard; OK and
    // Escape copy nothing.
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(address);
}

bool QtDialogs::Confirm(const QString& text)
{
    // OK is the default button; Escape and the title bar's close answer No.
    const int answer = ShowBox(QMessageBox::Question, QStringLiteral("Confirm"), text,
                               QMessageBox::No | QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No);
    return answer == QMessageBox::Ok;
}

QString QtDialogs::InputBox(const QString& caption, const QString& prompt, const QString& defaultText)
{
    QInputDialog dialog(ActiveWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // The dialog's layout sets its size from its controls.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // The edit is narrower than the wanted width by both side margins, each taken as the
        // style's left margin. This makes the whole dialog about as wide as the caption needs in
        // the title bar.
        const int margins = 2 * dialog.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        edit->setMinimumWidth(TitleBarRoom(dialog.font(), caption) - margins);
    }
    // Cancel returns the default text unchanged, so callers cannot tell cancelling from accepting
    // the default.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

QString QtDialogs::SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix,
                                const QString& initialName)
{
    return SaveDialog(title, filter, defaultSuffix, initialName);
}

QString QtDialogs::OpenFileName(const QString& title, const QString& filter)
{
    return OpenDialog(title, filter, false);
}

QString QtDialogs::OpenPictureFileName(const QString& title, const QString& filter)
{
    return OpenDialog(title, filter, true);
}

QString QtDialogs::SavePictureFileName(const QString& title, const QString& filter,
                                       const QString& defaultSuffix)
{
    return SaveDialog(title, filter, defaultSuffix, QString());
}

bool QtDialogs::Print(QPrinter& printer)
{
    QPrintDialog dialog(&printer, ActiveWindow());
    // Accepting writes the user's choices into printer, which the caller then prints with;
    // cancelling returns false.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtDialogs::ChooseColor(const QColor& initial)
{
    // getColor returns an invalid colour when the user cancels, and that becomes an empty
    // optional.
    const QColor chosen = QColorDialog::getColor(initial, ActiveWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::unique_ptr<ProgressBox> QtDialogs::Progress(const QString& text, int maximum)
{
    // The caller owns the box, and the Qt progress dialog lives exactly as long as the returned
    // pointer.
    return std::make_unique<QtProgressBox>(text, maximum);
}

}  // namespace gui
