#pragma once
// Controls both population windows build the same way.
#include <functional>

#include <QRect>
#include <QSize>
#include <QStringList>

class QDialog;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QWidget;

namespace gui {
class LabeledEdit;
}

namespace populations {

class HeaderControl;
class ParticleList;

// The windows' font, Tahoma 8 points.
void UseWindowFont(QWidget* window);

// The windows' frame: title bar with maximize and close buttons, the window
// font and a client area of fixed size, returned for the controls.
QWidget* MakeWindowClient(QDialog* window, const QSize& clientSize);
// The menu bar above the client area; the window keeps to their size.
void PlaceMenuAndClient(QDialog* window, QMenuBar* menu, QWidget* client);

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& geometry, bool bold);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
// The cream list of distributions, nothing selected.
QListWidget* MakeDistributionList(QWidget* parent, const QStringList& items, const QRect& geometry);
// No distribution chosen, also after the list takes the focus; runs no handler.
void ClearDistributionChoice(QListWidget* list);
// An edit with its caption on its left.
gui::LabeledEdit* MakeLabeledEdit(QWidget* parent, const char* name, const QRect& geometry, const QString& caption);
// The particle-count edit: digits only, captioned "Particles count:".
gui::LabeledEdit* MakeCountEdit(QWidget* parent, const char* name, const QRect& geometry, bool boldCaption);

// The particle list: fixed-width font so its columns line up, vertical
// scroll bar, no wrapping.
ParticleList* MakeParticleMemo(QWidget* parent);
// Header on top and list below, filling the group box at any width.
void PlaceListInGroupBox(QGroupBox* box, HeaderControl* header, ParticleList* memo);

// Runs handler when the user picks an entry with the mouse (also the one
// already picked) or moves the choice with the keyboard; a choice made by
// code runs nothing.
void OnDistributionChoice(QListWidget* list, std::function<void()> handler);

}  // namespace populations
