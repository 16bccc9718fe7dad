// Attached objects that die after the process-wide controller, as they do when an engine
// outlives main: neither their destruction nor a late construction may touch the dead
// controller.
#include "onboarding.h"
#include "onboardingcontroller.h"

#include <QProcess>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{
const char outliveArgument[] = "--outlive-controller";
const QByteArray releasedMessage = "attached objects released after the controller";

// Destroyed after the controller: it is constructed before the first attached object
// constructs the controller.
struct LateOwner {
    std::unique_ptr<QObject> root;
    Onboarding *attached = nullptr;

    ~LateOwner()
    {
        const bool idle = !attached->isActive() && attached->currentIndex() == -1 && !attached->source() && !attached->hasNextItem()
            && attached->currentText().isEmpty();
        attached->setTexts({QStringLiteral("late")});
        attached->start();
        auto *late = new Onboarding(root.get());
        const bool lateIdle = !late->isActive() && late->currentItem() == nullptr;
        root.reset();
        std::printf("%s\n", idle && lateIdle ? releasedMessage.constData() : "controller state read after exit");
        std::fflush(stdout);
    }
};

int outliveController()
{
    static LateOwner owner;
    owner.root = std::make_unique<QObject>();
    owner.attached = new Onboarding(new QObject(owner.root.get()));
    return OnboardingController::instance() ? 0 : 1;
}
}

class OnboardingExitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attachedObjectsOutliveController()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(outliveArgument)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), releasedMessage);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], outliveArgument) == 0)
        return outliveController();
    QCoreApplication app(argc, argv);
    OnboardingExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onboardingexit.moc"
