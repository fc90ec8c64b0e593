#pragma once

#include <QString>

#include "converter/ConverterPaths.h"

namespace platform::system {
class SystemShell;
}

namespace converter {

class Form1;
class GroupView;

// The window's load step: the work folder and the data root, the version label, the place of
// the export panel, the data folders, the old group-names file and the group list. Returns the
// error that keeps the converter from starting (a folder that cannot be made), or an empty
// text.
QString ConverterStart(Form1& form, GroupView& groups, const platform::system::SystemShell& shell,
                       ConverterPaths& paths);

}  // namespace converter
