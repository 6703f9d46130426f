// The picture on a close button, drawn by the program itself: sharp at any screen density, and
// without the cost of loading an icon theme and image plugins at start-up. Internal to the
// platform layer.
#pragma once

#include <QIcon>

namespace platform {

QIcon ClosePicture();

}  // namespace platform
