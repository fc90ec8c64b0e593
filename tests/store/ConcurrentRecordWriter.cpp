// Stores records named "佐藤" into one group folder as fast as it can, as a second program
// storing the same names does at the same time, and prints the name and text of each record it
// was told it stored.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "store/RecordName.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) return 2;
    const QString& folder = arguments[1];
    const int count = arguments[2].toInt();
    for (int record = 0; record < count; ++record) {
        const QString text = arguments[3] + QString::number(record);
        const store::CreatedRecordFile created = store::CreateNumberedRecordFile(
            folder, u"佐藤", 0, {text}, platform::text::Durability::Ordered);
        if (!created.written) return 1;
        std::printf("%s\t%s\n", created.name.toUtf8().constData(), text.toUtf8().constData());
    }
    return 0;
}
