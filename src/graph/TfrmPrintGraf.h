#pragma once
// The print-layout window: prints the graph window's chart. The window shows
// the print layout (PrintLayout.h) filling it, with "&Setup...", "&Print"
// and a "&Close" button, and loads it at every activation.
//
// The controls are public and carry their names as objectName, so the tests
// drive the window through them.
#include <memory>

#include <QDialog>

#include "printlayout/PrintLayout.h"
#include "gui/ActivationTracker.h"

class QPushButton;

namespace chart {
class TChart;
}

// The window's drag state: one set for every window of this kind, kept from
// one window to the next.
extern TPrintGrafState PrintGrafState;

class TfrmPrintGraf : public QDialog, public PrintLayout {
    Q_OBJECT
public:
    explicit TfrmPrintGraf(QWidget* parent = nullptr);
    ~TfrmPrintGraf() override;

    QPushButton* Button1;  // "&Close"

    // Handlers.
    void FormActivate();
    void txtKeyPress(QObject* sender, QChar& key);

protected:
    bool event(QEvent* event) override;

private:
    // Closing a box opened over the window (the value prompt included) is
    // no new activation.
    gui::ActivationTracker activation_{gui::ActivationTracker::ValuePrompts::AreBoxes};
};

// The print-layout window while the graph window shows it, else null.
extern TfrmPrintGraf* frmPrintGraf;

// Creates the window on a chart, as the graph window's "Print" does.
std::unique_ptr<QDialog> CreatePrintGraf(chart::TChart& chart);
