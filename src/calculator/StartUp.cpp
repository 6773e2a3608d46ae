#include "calculator/StartUp.h"

#include <csignal>

#include "calculator/TfrmBrzTon.h"
#include "populations/TfrmDistribution.h"
#include "populations/TfrmRandNonSferPartik.h"
#include "populations/TfrmRandPartik.h"
#include "populations/TfrmVarList.h"
#include "runtime/NumberText.h"
#include "runtime/Random.h"

namespace calculator {
namespace {

template <typename Window>
void Free(Window*& global)
{
    delete global;
    global = nullptr;
}

}  // namespace

void PrepareRuntime()
{
    // Under a file-size limit the system would end the program on a write
    // beyond it; ignored, the write fails and the save reports it.
    std::signal(SIGXFSZ, SIG_IGN);
    rt::InitDecimalSeparatorFromLocale();
    rt::Randomize();
}

// The other windows belong to the main window: they stay above it and have
// no task-bar button of their own (they open centred on the screen).
StartUpWindows::StartUpWindows()
{
    frmBrzTon = new TfrmBrzTon();
    frmRandPartik = new TfrmRandPartik(frmBrzTon);
    frmRandNonSferPartik = new TfrmRandNonSferPartik(frmBrzTon);
    frmVarList = new TfrmVarList(frmBrzTon);
    frmDistribution = new TfrmDistribution(frmBrzTon);
}

StartUpWindows::~StartUpWindows()
{
    Free(frmDistribution);
    Free(frmVarList);
    Free(frmRandNonSferPartik);
    Free(frmRandPartik);
    Free(frmBrzTon);
}

}  // namespace calculator
