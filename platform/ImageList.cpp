/*
 * Sets the height, emitting HeightChanged only when the value differs.
 */
#include "ImageList.h"

void TImageList::SetHeight(int Height)
{
    if (Height == height_)
        return;
    height_ = Height;
    emit HeightChanged(Height);
}
