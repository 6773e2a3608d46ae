#pragma once
// The pictures of the distribution-formula window: black on white, one bit
// per pixel, each with its title, the density formula, its domain and the
// meaning of its symbols.
#include <QImage>

namespace populations {

QImage UniformPicture();      // 256 x 135
QImage NormalPicture();       // 217 x 265
QImage ExponentialPicture();  // 291 x 145
QImage WeibullPicture();      // 354 x 170

}  // namespace populations
