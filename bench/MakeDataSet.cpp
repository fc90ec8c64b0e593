// Writes a generated data set for trying the programs on realistic data by hand:
//   make_data_set <data root> [seed]
// The data root is the folder that is to hold "Add_Data"; it should be empty or missing.
#include <QCoreApplication>
#include <QDir>

#include <iostream>

#include "bench/DataSet.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool seedOk = true;
    bench::DataSetOptions options;
    if (arguments.size() == 3) options.seed = arguments[2].toUInt(&seedOk);
    if (arguments.size() < 2 || arguments.size() > 3 || !seedOk) {
        std::cerr << "usage: make_data_set <data root> [seed]\n";
        return 2;
    }
    const QString root = QDir(arguments[1]).absolutePath();
    if (!QDir().mkpath(root)) {
        std::cerr << "cannot create " << root.toStdString() << '\n';
        return 1;
    }
    const bench::DataSetSummary summary = bench::WriteDataSet(root, options);
    if (!summary.error.isEmpty()) {
        std::cerr << summary.error.toStdString() << '\n';
        return 1;
    }
    std::cout << summary.records << " records, " << summary.bytes << " bytes, in "
              << options.groupSizes.size() << " groups under " << root.toStdString() << '\n';
    return 0;
}
