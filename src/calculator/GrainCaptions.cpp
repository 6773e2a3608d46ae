/*
 * Builds the volume and mass captions: label, the number formatted by rt::FormatGeneral with
 * arguments 5 and 2, then the unit.
 */
#include "calculator/GrainCaptions.h"

#include "calculator/FieldText.h"
#include "runtime/NumberText.h"

namespace calculator {

QString VolumeCaption(long double volume)
{
    return QStringLiteral("Particle volume: ") + Text(rt::FormatGeneral(volume, 5, 2)) + QStringLiteral(" mm3");
}

QString MassCaption(long double mass)
{
    return QStringLiteral("Particle mass: ") + Text(rt::FormatGeneral(mass, 5, 2)) + QStringLiteral(" mg");
}

}  // namespace calculator
