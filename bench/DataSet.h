#pragma once

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

#include "store/Record.h"

namespace bench {

// Records per group of a realistic data set: a few large groups and many small ones, rising
// geometrically from `smallest` (group 0) to `largest` (the last group).
std::vector<int> RealisticGroupSizes(int groupCount = 60, int smallest = 100, int largest = 60000);

// Realistic address-book records, the same sequence for the same seed on every machine:
// Japanese names and addresses, phone numbers, mail and web addresses, some data fields,
// multi-line memos with commas, and the usual titles.
class RecordGenerator {
  public:
    explicit RecordGenerator(std::uint32_t seed);
    store::Record next();
    // A number below `bound`, from the same sequence.
    int below(int bound);

  private:
    std::mt19937 random_;
};

struct DataSetOptions {
    std::uint32_t seed = 1;
    // Records of group 0, 1, ...; the data set has as many groups as sizes.
    std::vector<int> groupSizes = RealisticGroupSizes();
    // Shares in percent of records written checked ("■") and in the old 12-line layout.
    int checkedPercent = 25;
    int oldLayoutPercent = 3;
};

struct DataSetSummary {
    // Empty when every folder and file was written.
    QString error;
    int records = 0;
    std::int64_t bytes = 0;
};

// Creates the data folders and the group names under `dataRoot` (the folder that is to hold
// "Add_Data") and writes every group's record files, named as the address book names them.
DataSetSummary WriteDataSet(const QString& dataRoot, const DataSetOptions& options);

}  // namespace bench
