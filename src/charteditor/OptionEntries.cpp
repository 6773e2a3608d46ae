/*
 * Replaces each name that exactly matches a known misspelling, in place, so the count and order of
 * names stay as given.
 */
#include "charteditor/OptionEntries.h"

#include <utility>

namespace charteditor {

QStringList SpeltRight(QStringList names)
{
    static const std::pair<const char*, const char*> corrections[] = {{"Cilinder", "Cylinder"}};
    for (QString& name : names)
        for (const auto& [wrong, right] : corrections)
            if (name == QLatin1String(wrong))
                name = QLatin1String(right);
    return names;
}

}  // namespace charteditor
