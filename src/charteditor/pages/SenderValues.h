#pragma once
// What a handler reads from the control that fired it.
#include <QColor>
#include <QString>

class QObject;

namespace charteditor {

bool Checked(const QObject* sender);
QColor ButtonColor(const QObject* sender);
// The selected entry's position in a list, -1 when none is selected.
int ListPosition(const QObject* sender);
// The text of a list's entry at position.
QString ListEntry(const QObject* sender, int position);
// An edit's text read as an integer (raises the runtime's conversion error).
int EditInteger(const QObject* sender);

}  // namespace charteditor
