// Linked into every test executable: each test process (and any process it starts) gets a
// home folder of its own, so tests that run in parallel never share configuration files in
// QStandardPaths' test locations.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace
{
void isolateHome()
{
    if (qEnvironmentVariableIsSet("VANTILE_TEST_HOME")) {
        return; // started by another test process: share its home
    }
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vantile-test-home-XXXXXX"));
    if (!home.isValid()) {
        qWarning("Could not create a temporary home folder for the test");
        return;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("VANTILE_TEST_HOME", home.path().toLocal8Bit());
}
}

Q_CONSTRUCTOR_FUNCTION(isolateHome)
