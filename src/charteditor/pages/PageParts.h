#pragma once
// Pieces that several series pages share: the value-order list and the
// binders that hand a control to its handler as the sender.
#include <functional>

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

// A value-order list with its fixed entries "Ascending", "Descending", "None".
QComboBox* MakeValueOrderList(QWidget* parent, const QString& name);

using SenderHandler = std::function<void(QObject* sender)>;

// A handler method of an object that lives as long as the page.
template <class Handlers>
SenderHandler Call(Handlers& handlers, void (Handlers::*method)(QObject*))
{
    return [&handlers, method](QObject* sender) { (handlers.*method)(sender); };
}

void BindClick(QCheckBox* box, const SenderHandler& handler);
void BindClick(gui::ColorButton* button, const SenderHandler& handler);
void BindChange(QLineEdit* edit, const SenderHandler& handler);
void BindSelect(QComboBox* list, const SenderHandler& handler);
// Every change of the list's selected entry.
void BindSelectionChange(QComboBox* list, const SenderHandler& handler);

}  // namespace charteditor
