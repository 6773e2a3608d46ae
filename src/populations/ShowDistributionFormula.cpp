#include "populations/ShowDistributionFormula.h"

#include <memory>

#include "gui/ModalRunner.h"
#include "populations/TfrmDistribution.h"

namespace populations {
namespace {

int ImageNumberFor(int distributionIndex)
{
    switch (distributionIndex) {
    case 0: return 1;
    case 1: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return 0;
    }
}

// Makes a window the current formula window for as long as it lives, then
// gives the start-up instance its place back.
class CurrentFormulaWindow {
public:
    explicit CurrentFormulaWindow(TfrmDistribution* window) : previous_(frmDistribution) { frmDistribution = window; }
    ~CurrentFormulaWindow() { frmDistribution = previous_; }
    CurrentFormulaWindow(const CurrentFormulaWindow&) = delete;
    CurrentFormulaWindow& operator=(const CurrentFormulaWindow&) = delete;

private:
    TfrmDistribution* previous_;
};

}  // namespace

void ShowDistributionFormula(int distributionIndex)
{
    auto window = std::make_unique<TfrmDistribution>();
    CurrentFormulaWindow current(window.get());
    window->ImageNumber = ImageNumberFor(distributionIndex);
    if (window->ImageNumber != 0)
        gui::RunModal(*window);
}

}  // namespace populations
