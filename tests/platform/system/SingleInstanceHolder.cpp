// Takes a SingleInstanceLock in a process of its own for the tests: prints "held" or "busy",
// then either keeps the lock until its input closes ("hold") or ends at once without releasing
// it, as a crashed copy would ("crash").
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/SingleInstanceLock.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    platform::system::SingleInstanceLock lock(QString::fromLocal8Bit(argv[1]));
    std::puts(lock.tryAcquire() ? "held" : "busy");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "crash") == 0) std::_Exit(3);
    while (std::getchar() != EOF) {
    }
    return 0;
}
