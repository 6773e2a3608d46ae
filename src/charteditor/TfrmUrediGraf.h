#pragma once
// The chart editor: a modal window that changes the graph window's chart in
// place. The window stands with its caption, size and "Close" menu; its tree
// of chart elements and their pages are not built yet, so it edits nothing.
#include <memory>

#include <QDialog>

class QAction;
class QMenuBar;

namespace chart {
class TChart;
}

class TfrmUrediGraf : public QDialog {
    Q_OBJECT

public:
    explicit TfrmUrediGraf(chart::TChart& chart);
    ~TfrmUrediGraf() override;

    // The chart being edited; the editor never owns or copies it.
    chart::TChart& Chart() { return chart_; }

    QMenuBar* MainMenu1 = nullptr;
    QAction* Close1 = nullptr;

private:
    chart::TChart& chart_;
};

// The editor while it is open.
extern TfrmUrediGraf* frmUrediGraf;

// The graph window's "Edit graph": an editor on the live chart.
std::unique_ptr<QDialog> CreateUrediGraf(chart::TChart& chart);
