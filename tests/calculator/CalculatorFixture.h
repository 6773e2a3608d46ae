#pragma once
// A fresh set of start-up windows for each test, the decimal separator ".",
// scripted dialogs, and helpers that drive the main window as a user would.
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>

#include "calculator/StartUp.h"
#include "calculator/TfrmBrzTon.h"
#include "gui/LabeledEdit.h"
#include "gui/ScriptedDialogs.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest();
    ~CalculatorTest() override;

    // The main window's control of that name.
    template <typename T = gui::LabeledEdit>
    T* Find(const char* name) const
    {
        // Inside the client area: the population windows are children of the main window too.
        T* control = frmBrzTon->centralWidget()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString TextOf(const char* name) const;     // an edit's text
    QString CaptionOf(const char* name) const;  // a label's caption

    // Puts the focus into the field, as a click or Tab would, and types the
    // keys one by one.
    void Type(const char* field, const QString& keys);
    // Selects the field's whole text and types over it.
    void Retype(const char* field, const QString& keys);
    // Puts the focus into the field and pastes text over its whole text, so
    // the change handler runs once, for the whole text.
    void Paste(const char* field, const QString& text);
    void SelectShape(int shapeClass);

    QStringList Errors() const { return dialogs_->Texts(gui::ScriptedDialogs::Kind::Error); }

    gui::ScriptedDialogsScope dialogs_;

private:
    std::unique_ptr<calculator::StartUpWindows> windows_;
    char separator_;
};
