#pragma once

#include <QString>

namespace store {

// The maker's home page: the toolbar opens it, and it is where missing programs of the suite
// are installed from.
inline const QString kMakerHomePage = QStringLiteral("https://www.kumohane.jp/");

}  // namespace store
