/*
 * Splits one text into title lines, treating CRLF, CR and LF breaks alike.
 */
#include "ChartTitle.h"

namespace chart {

void TChartTitle::SetText(const QString& text)
{
    QString t = text;
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    QStringList lines = t.split('\n');
    // A trailing break ends the last line and adds no empty line after it.
    if (t.endsWith('\n'))
        lines.removeLast();
    if (t.isEmpty())
        lines.clear();
    Text = lines;
}

}  // namespace chart
