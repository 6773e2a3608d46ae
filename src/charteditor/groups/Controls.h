#pragma once
// Small builders for the editor's controls: each control carries its name
// as objectName, and form rows line a caption up with its control. Option
// lists are editable drop-down lists whose handlers run only on a choice
// the user makes, never when a list is filled or its text is set.
#include <functional>

#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QTabWidget;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption);
// A "Color..." button.
gui::ColorButton* MakeColorButton(QWidget* parent, const QString& name);
QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& title);
// A tab of tabs, named after its tab widget and caption ("BarSerTabFormat").
QWidget* AddTab(QTabWidget* tabs, const QString& caption);

// An editable drop-down list that never adds what the user types, whose
// open list shows its entries whole (OptionListBox).
QComboBox* MakeOptionList(QWidget* parent, const QString& name);
// Shows text as the list's text with no entry selected.
void ShowOptionText(QComboBox* list, const QString& text);

// The grid of a form: caption in column 0, control in column 1. Builds the
// grid on host the first time.
QGridLayout* FormGrid(QWidget* host);
// Adds a row: caption (may be null) and control; a control without caption
// spans both columns.
void AddFormRow(QGridLayout* grid, QLabel* caption, QWidget* control);
void AddFormRow(QGridLayout* grid, QWidget* control);
void AddFormRow(QGridLayout* grid, QLabel* caption, QLayout* controls);
// The row of a grid that the next AddFormRow fills.
int NextRow(const QGridLayout* grid);
// Lets the rows keep their heights at the top when the host grows.
void EndForm(QGridLayout* grid);
// A caption label for a row (no name of its own), enabled with its buddy.
QLabel* MakeCaption(QWidget* parent, const QString& text, QWidget* buddy);
// Keeps follower (a caption, a value text) enabled exactly when control is.
void EnableWith(QWidget* follower, QWidget* control);

// Binds a list's selection handler: runs when the user chooses an entry.
void OnSelect(QComboBox* list, std::function<void()> handler);
// Binds a list's change handler: runs on every change of the selected entry.
void OnSelectionChange(QComboBox* list, std::function<void()> handler);

}  // namespace charteditor
