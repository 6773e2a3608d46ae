/*
 * Wraps the dialogs service's progress box in a callback that passes a run's count on at throttled
 * intervals.
 */
#include "populations/RunProgressBox.h"

namespace populations {

const char* const kRunProgressText = "Generating particles...";

namespace {
constexpr qint64 kReportEveryMs = 50;
}

RunProgressBox::RunProgressBox(const QString& text, int count) : box_(gui::dialogs().Progress(text, count)) {}

RunProgress RunProgressBox::Callback()
{
    return [this](int done, int) {
        // Between reports it returns true, so the run goes on without touching the box.
        if (reported_ && sinceReport_.elapsed() < kReportEveryMs)
            return true;
        reported_ = true;
        sinceReport_.start();
        return box_->Step(done);
    };
}

}  // namespace populations
