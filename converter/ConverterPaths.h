#pragma once

#include <QString>

namespace converter {

// The two folders the converter fixes at start-up and keeps until it ends.
struct ConverterPaths {
    // Holds "Add_Data"; ends in a separator.
    QString dataRoot;
    // The per-user folder, shared with the address book; no trailing separator.
    QString workFolder;
};

}  // namespace converter
