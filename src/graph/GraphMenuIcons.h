#pragma once
// The small pictures of the graph window's pop-up menu, drawn in code.
#include <QIcon>

namespace graph {

QIcon CopyIcon();   // two overlapping sheets
QIcon SaveIcon();   // a floppy disk
QIcon PrintIcon();  // a printer with a sheet

}  // namespace graph
