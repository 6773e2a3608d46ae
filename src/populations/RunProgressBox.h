#pragma once
// A population run's progress shown in the dialogs service's progress box.
#include <memory>

#include <QElapsedTimer>
#include <QString>

#include "gui/Dialogs.h"
#include "populationlines/ParticleRun.h"

namespace populations {

// The progress box's text for making a population's list.
extern const char* const kRunProgressText;

class RunProgressBox {
public:
    RunProgressBox(const QString& text, int count);

    // The callback for AppendParticleLines: passes the count on to the box
    // now and then (the first report, then at most every 50 ms), and stops
    // the run when the user has cancelled.
    RunProgress Callback();

private:
    std::unique_ptr<gui::ProgressBox> box_;
    QElapsedTimer sinceReport_;
    bool reported_ = false;
};

}  // namespace populations
