/*
 * Builds picture paths as text, without touching the disk.
 */
#include "store/PicturePath.h"

#include "store/DataFolders.h"

namespace store {

QString PictureFolderPath(const QString& dataRoot) {
    return DataPath(dataRoot, kDataFolderName + QStringLiteral("/Image"));
}

QString PicturePath(const QString& dataRoot, int group, const QString& recordFileName) {
    // Group 3 and "■  name" give "03 name": mark and first space go.
    return PictureFolderPath(dataRoot) + u'/' +
           QStringLiteral("%1").arg(group, 2, 10, QChar(u'0')) + recordFileName.mid(2);
}

}  // namespace store
