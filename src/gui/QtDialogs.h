/*
 * Declares the Qt-backed implementation of the Dialogs interface; each method overrides one of its
 * virtual members. Every method apart from Progress blocks in a modal dialog until the user
 * answers. It then returns that answer, or the cancel value: an empty file name, false, the
 * default text, or no colour.
 */
#pragma once
// The real dialogs service: Qt's message boxes, input prompt, file, print
// and colour dialogs, parented to the active window.
#include "gui/Dialogs.h"

namespace gui {

class QtDialogs : public Dialogs {
public:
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

    std::unique_ptr<ProgressBox> Progress(const QString& text, int maximum) override;
};

}  // namespace gui
