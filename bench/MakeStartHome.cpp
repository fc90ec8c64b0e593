// Writes a home folder for timing the address book's start-up by hand:
//   make_start_home <home> <records>
// With 0 records the home stays empty (the first start makes its folders); otherwise the home
// holds the usual groups, the first (selected at start) with <records> generated records, selected
// at start.
#include <QCoreApplication>
#include <QDir>

#include <iostream>

#include "bench/DataSet.h"
#include "store/DataFolders.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool countOk = false;
    const int records = arguments.size() == 3 ? arguments[2].toInt(&countOk) : 0;
    if (!countOk || records < 0) {
        std::cerr << "usage: make_start_home <home> <records>\n";
        return 2;
    }
    const QString home = QDir(arguments[1]).absolutePath();
    if (!QDir().mkpath(home)) {
        std::cerr << "cannot create " << home.toStdString() << '\n';
        return 1;
    }
    if (records == 0) return 0;
    bench::DataSetOptions options;
    // Every group the address book has; the first holds the records, the others none.
    options.groupSizes.assign(std::size_t(store::GroupCount()), 0);
    options.groupSizes.front() = records;
    const bench::DataSetSummary summary = bench::WriteDataSet(home, options);
    if (!summary.error.isEmpty()) {
        std::cerr << summary.error.toStdString() << '\n';
        return 1;
    }
    std::cout << summary.records << " records under " << home.toStdString() << '\n';
    return 0;
}
