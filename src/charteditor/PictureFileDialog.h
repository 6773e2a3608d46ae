#pragma once
// The save dialog of a chart's picture, shared by the Export page and the
// graph window: it offers every kind of picture with the chosen one first,
// and gives the file the save writes (see ChartPictureFiles.h).
#include <optional>

#include "chart/metafile/ChartPictureFiles.h"

namespace charteditor {

// Nothing when the user cancels, or declines to replace an existing file
// under a name the dialog did not show (the kind's extension added).
std::optional<metafile::PictureFile> AskPictureFile(metafile::PictureKind chosen);

}  // namespace charteditor
