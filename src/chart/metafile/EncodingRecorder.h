#pragma once
// What both file encoders keep while a picture is recorded: the bytes written
// so far, the object slots in use and the resolution the picture is drawn at.
#include "chart/metafile/ByteBuffer.h"
#include "chart/metafile/GdiRecorder.h"
#include "chart/metafile/HandleTable.h"

namespace metafile {

class EncodingRecorder : public GdiRecorder {
protected:
    // `firstHandle`: the slot the first created object takes in this format.
    explicit EncodingRecorder(int firstHandle) : firstHandle_(firstHandle), handles_(firstHandle) {}

    // Forgets any earlier picture; called by begin before the header is written.
    void restart(int dpi)
    {
        out_ = ByteBuffer();
        handles_ = HandleTable(firstHandle_);
        dpi_ = dpi;
    }

    const int firstHandle_;
    ByteBuffer out_;
    HandleTable handles_;
    int dpi_ = 96;
};

}  // namespace metafile
