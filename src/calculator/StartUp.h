#pragma once
// Program start-up: the windows that live for the whole run.
namespace calculator {

// Seeds the random generator from the clock, reads the decimal separator
// from the locale and ignores SIGXFSZ (a write beyond the file-size limit
// then fails instead of ending the program), once, before any window exists.
void PrepareRuntime();

// Creates the start-up windows in this order: the main window frmBrzTon,
// then frmRandPartik, frmRandNonSferPartik, frmVarList and frmDistribution,
// all hidden. Destroying the set frees them in reverse order and clears the
// global variables.
class StartUpWindows {
public:
    StartUpWindows();
    ~StartUpWindows();
    StartUpWindows(const StartUpWindows&) = delete;
    StartUpWindows& operator=(const StartUpWindows&) = delete;
};

}  // namespace calculator
