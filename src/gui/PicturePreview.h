#pragma once
// The preview of the open-picture dialog: shows the picture under the
// cursor, scaled down to fit (the label is named "PicturePreview").
class QFileDialog;

namespace gui {

// Adds the preview to a file dialog (which then uses Qt's own dialog).
void AddPicturePreview(QFileDialog& dialog);

}  // namespace gui
