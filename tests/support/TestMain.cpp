#include <gtest/gtest.h>

#include <QApplication>

#include "platform/system/QtStartEnvironment.h"

int main(int argc, char* argv[]) {
    // Test discovery runs the program outside the test environment: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::system::PrepareQtEnvironment();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
