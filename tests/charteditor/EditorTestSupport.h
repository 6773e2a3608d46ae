#pragma once
// Driving the chart editor as a user would: open it from the graph window's
// "Edit graph" on a histogram (or on a chart of a test's own), press tree
// nodes by caption, choose list entries, type into fields.
#include <functional>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chart/Chart.h"
#include "charteditor/EditorIcons.h"
#include "charteditor/EditorState.h"
#include "charteditor/TfrmUrediGraf.h"
#include "graph/ShowHistogram.h"
#include "graph/TfrmGrafEn.h"
#include "gui/ModalRunner.h"
#include "gui/ScriptedDialogs.h"

namespace editortest {

// The control of type T named name under editor.
template <class T>
T* Find(QWidget* editor, const QString& name)
{
    T* control = editor->findChild<T*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control " + name.toStdString());
    return control;
}

// The radio button with caption in the group box named group.
inline QRadioButton* Item(QWidget* editor, const QString& group, const QString& caption)
{
    for (QRadioButton* button : Find<QGroupBox>(editor, group)->findChildren<QRadioButton*>())
        if (button->text() == caption)
            return button;
    throw std::runtime_error("no item " + caption.toStdString());
}

// The list's entries, in order.
inline QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// The node with caption (the first one met, depth first).
inline QTreeWidgetItem* FindNode(QTreeWidgetItem* under, const QString& caption)
{
    if (under->text(0) == caption)
        return under;
    for (int i = 0; i < under->childCount(); ++i)
        if (QTreeWidgetItem* found = FindNode(under->child(i), caption))
            return found;
    return nullptr;
}

inline QTreeWidgetItem* FindNode(const TfrmUrediGraf& editor, const QString& caption)
{
    for (int i = 0; i < editor.TreeView1->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = FindNode(editor.TreeView1->topLevelItem(i), caption))
            return found;
    return nullptr;
}

// A mouse press on node's caption (its parents are opened and the tree
// scrolled to it first, as a user would).
inline void Press(TfrmUrediGraf& editor, QTreeWidgetItem* node)
{
    editor.TreeView1->scrollToItem(node);
    const QRect caption = editor.TreeView1->visualItemRect(node);
    QTest::mousePress(editor.TreeView1->viewport(), Qt::LeftButton, Qt::NoModifier, caption.center());
    QTest::mouseRelease(editor.TreeView1->viewport(), Qt::LeftButton, Qt::NoModifier, caption.center());
}

// A mouse press on the node with caption.
inline void Press(TfrmUrediGraf& editor, const QString& caption)
{
    QTreeWidgetItem* node = FindNode(editor, caption);
    if (node == nullptr)
        throw std::runtime_error("no node " + caption.toStdString());
    Press(editor, node);
}

// The user opens the list and chooses the entry with text.
inline void Choose(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    if (index < 0)
        throw std::runtime_error("no entry " + text.toStdString());
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Brings forward every tab that holds control, as the user clicks them.
inline void ShowTabOf(QWidget* control)
{
    for (QWidget* w = control; w->parentWidget() != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(w);
}

// The user selects the field's whole text and types text over it.
inline void TypeOver(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Shows the editor and lets it be activated, as the modal display does.
inline void ShowAndActivate(TfrmUrediGraf& editor)
{
    editor.show();
    editor.activateWindow();
    if (!QTest::qWaitForWindowActive(&editor))
        ADD_FAILURE() << "the editor was not activated";
}

// Runs body on the editor opened by the graph window's "Edit graph" on the
// histogram of a small list of values with marks; the graph window is gone
// when this returns.
inline void EditHistogram(const std::function<void(TfrmUrediGraf&)>& body)
{
    const gui::ModalRunner previous = gui::SetModalRunner([&](QDialog& dialog) {
        if (auto* graph = dynamic_cast<TfrmGrafEn*>(&dialog)) {
            graph->show();
            graph->Uredi1->trigger();
            return int(QDialog::Rejected);
        }
        auto& editor = dynamic_cast<TfrmUrediGraf&>(dialog);
        ShowAndActivate(editor);
        body(editor);
        return int(QDialog::Rejected);
    });
    std::vector<double> values{0.1, 0.2, 0.2, 0.3, 0.3, 0.3, 0.4, 0.5, 0.5, 0.6};
    MyDraw::ShowHistogram(values, 5, "Diameter", "Count", "", true);
    gui::SetModalRunner(previous);
}

// A test of the editor: it starts from the editor's first-use state, and
// every dialog it opens is answered by the script.
class EditorTest : public ::testing::Test {
protected:
    EditorTest() { charteditor::ResetEditorState(); }

    gui::ScriptedDialogsScope dialogs;
};

// Counts the chart's change notifications.
class ChangeCounter {
public:
    explicit ChangeCounter(chart::TChart& chart)
    {
        connection_ = QObject::connect(&chart, &chart::TChart::Changed, [this] { ++count_; });
    }
    ~ChangeCounter() { QObject::disconnect(connection_); }
    int Count() const { return count_; }

private:
    QMetaObject::Connection connection_;
    int count_ = 0;
};

}  // namespace editortest
