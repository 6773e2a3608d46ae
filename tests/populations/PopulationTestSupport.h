#pragma once
// What the population window tests share: the start-up windows, scripted
// dialogs, controls found by name and the list read back as numbers.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "calculator/StartUp.h"
#include "gui/ScriptedDialogs.h"
#include "gui/HandlerGuard.h"
#include "physics/MyTypes.h"
#include "populations/MemoLines.h"
#include "populations/MemoToTable.h"
#include "populations/ParticleList.h"

namespace populations_test {

template <typename T>
T* Find(QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Types a text into an edit as the user would: its change handler runs.
inline void Type(QWidget* window, const char* name, const QString& text)
{
    gui::RunGuarded([&] { gui::SetText(Find<QLineEdit>(window, name), text); });
}

inline QStringList Lines(QWidget* window)
{
    return populations::MemoLines(Find<populations::ParticleList>(window, "Memo1"));
}

inline TNizNiz Table(QWidget* window)
{
    TNizNiz table;
    MyDraw::MemoToTable(Find<populations::ParticleList>(window, "Memo1"), 1, table);
    return table;
}

// The program's window set with scripted dialogs.
class WindowTest : public ::testing::Test {
protected:
    calculator::StartUpWindows windows_;
    gui::ScriptedDialogsScope dialogs_;
};

}  // namespace populations_test
