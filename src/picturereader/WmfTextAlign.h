#pragma once
// libwmf forgets the text alignment when a metafile saves its drawing state
// (SaveDC): texts after it are placed by their top even where the file
// asked for their baseline, and come out about a line too low. This copies
// the metafile with the alignment in force written again after every
// SaveDC and RestoreDC, which any reader takes as it was meant.
#include <QByteArray>

namespace picture {

// The metafile with the text alignment restated; the bytes unchanged when
// they are not a metafile this can walk record by record.
QByteArray RestateTextAlign(const QByteArray& wmf);

}  // namespace picture
