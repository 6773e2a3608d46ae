#pragma once
// Pieces that several series pages share: the value-order list, the tab box,
// the pointer's pen and the binders that hand a control to its handler as the
// sender.
#include <functional>
#include <memory>

#include <QString>

#include "charteditor/groups/PenGroup.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QObject;
class QTabWidget;
class QWidget;

namespace gui {
class ColorButton;
}

namespace charteditor {

// A value-order list with its fixed entries "Ascending", "Descending", "None".
QComboBox* MakeValueOrderList(QWidget* parent, const QString& name);

// The page's tab box, named prefix + "Tabs", filling the page.
QTabWidget* MakeSeriesTabs(QGroupBox* page, const QString& prefix);

class SeriesHandlers;

// A pen group in host's form whose controls edit the pointer's pen (the
// series' border or line): each control the setup builds goes to its handler.
std::unique_ptr<PenGroup> MakePointerPen(QWidget* host, const PenGroupSetup& setup, const gui::KeyPressHandler& keys,
                                         SeriesHandlers& handlers);

using SenderHandler = std::function<void(QObject* sender)>;

// A handler method of an object that lives as long as the page.
template <class Handlers>
SenderHandler Call(Handlers& handlers, void (Handlers::*method)(QObject*))
{
    return [&handlers, method](QObject* sender) { (handlers.*method)(sender); };
}

void BindClick(QCheckBox* box, const SenderHandler& handler);
void BindClick(gui::ColorButton* button, const SenderHandler& handler);
// A click on the group box itself, not on one of its controls.
void BindClick(QGroupBox* box, const SenderHandler& handler);
void BindChange(QLineEdit* edit, const SenderHandler& handler);
void BindSelect(QComboBox* list, const SenderHandler& handler);
// Every change of the list's selected entry.
void BindSelectionChange(QComboBox* list, const SenderHandler& handler);

}  // namespace charteditor
