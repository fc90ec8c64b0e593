#pragma once

#include <QString>

namespace store {

// A stored picture is the square of the save box, 1455 twips on a side.
inline constexpr int kStoredPictureTwips = 1455;

// The folder of the record pictures, "Add_Data/Image" under the data root.
QString PictureFolderPath(const QString& dataRoot);

// The bitmap file of the picture of the record file `recordFileName` in group `group`: the
// picture folder, the group number in two digits and the file name from its third character
// (a space and the record name). The check mark is not part of it, so marking a record keeps
// its picture.
QString PicturePath(const QString& dataRoot, int group, const QString& recordFileName);

}  // namespace store
