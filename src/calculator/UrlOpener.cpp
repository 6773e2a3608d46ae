/*
 * OpenUrl takes the opener that SetUrlOpener installed, kept in one function-local static, or the
 * desktop's opener when that static is empty. It hands that opener a callback which shows the
 * address in a dialog for the user to copy. The desktop's opener runs xdg-open as a QProcess that
 * is not waited for, and falls back to QDesktopServices when xdg-open is not found.
 */
#include "calculator/UrlOpener.h"

#include <utility>

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include "gui/Dialogs.h"
#include "gui/HandlerGuard.h"

namespace calculator {
namespace {

UrlOpener& CurrentOpener()
{
    // The static starts empty and lasts for the whole program, so each OpenUrl sees the latest
    // SetUrlOpener.
    static UrlOpener opener;
    return opener;
}

void SayNotOpened(const QUrl& url)
{
    gui::dialogs().Address(QStringLiteral("No web browser could be started for this address. "
                                          "Copy it into a browser to open it:"),
                           url.toString());
}

}  // namespace

void OpenInDesktopBrowser(const QUrl& url, const std::function<void()>& notOpened)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // With no xdg-open on the path, Qt's opener reports its failure at once through its return
    // value.
    if (xdgOpen.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            notOpened();
        return;
    }
    // xdg-open may run the browser itself until it is closed: the process
    // is left to end in its own time (and outlives the program), and only
    // its failure is reported.
    auto* process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A crash or a non-zero exit code means no browser was started; the process object deletes
    // itself in every case.
    QObject::connect(process, &QProcess::finished, process, [process, notOpened](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            gui::RunGuarded(notOpened);
    });
    // Only FailedToStart is handled here, because after it no finished signal comes; the other
    // errors end in finished, so notOpened runs once.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        gui::RunGuarded(notOpened);
    });
    process->start();
}

void OpenUrl(const QUrl& url)
{
    // The opener is copied before the call, so it stays whole even if it installs another opener
    // while it runs.
    const UrlOpener opener = CurrentOpener() ? CurrentOpener() : UrlOpener(OpenInDesktopBrowser);
    opener(url, [url] { SayNotOpened(url); });
}

UrlOpener SetUrlOpener(UrlOpener opener) { return std::exchange(CurrentOpener(), std::move(opener)); }

}  // namespace calculator
