/*
 * Holds one temporary folder per test process, made by PrepareProcess and pointed to by
 * ORVANE_HOME and the XDG folders; Home gives its path, and Fixture gives a clip's path only when
 * the file exists.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace ov::test {

namespace {
std::unique_ptr<QTemporaryDir>& HomeDir() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
} // namespace

QString Home() { return HomeDir() ? HomeDir()->path() : QString(); }

void PrepareProcess() {
    // Replacing the pointer deletes any earlier folder.
    HomeDir() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/orvane-test-XXXXXX");
    qputenv("ORVANE_HOME", HomeDir()->path().toUtf8());
    // The desktop's file associations live there: no test may reach the user's own.
    qputenv("XDG_CONFIG_HOME", (HomeDir()->path() + "/xdg-config").toUtf8());
    qputenv("XDG_DATA_HOME", (HomeDir()->path() + "/xdg-data").toUtf8());
    qunsetenv("ORVANE_DEBUG_LOG");
}

QString Fixture(const QString& name) {
    const QString path = QStringLiteral(ORVANE_FIXTURES) + "/" + name;
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace ov::test
