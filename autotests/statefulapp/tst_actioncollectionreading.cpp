// Registering the declared actions of a collection reads their shortcuts from the application's
// configuration file at a cost that grows with their number and the file's size, not with
// their product: four times the actions with four times the entries take about four times the
// work (sixteen where each registration reads the file or every action's entry again).
#include "abstracttesseraapplication.h"
#include "actiondata.h"
#include "tesseraactioncollection.h"

#include "inidocument.h"
#include "lineargrowth.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <ctime>
#include <limits>
#include <vector>

class ActionCollectionReadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void readingGrowsLinearly_data()
    {
        QTest::addColumn<bool>("laterApplication");
        QTest::newRow("completed with its application") << false;
        QTest::newRow("given its application once complete") << true;
    }

    void readingGrowsLinearly()
    {
        QFETCH(bool, laterApplication);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + u'/' + QCoreApplication::applicationName() + QLatin1String("rc");
        const auto work = [&](int count) -> quint64 {
            QByteArray text = "[Shortcuts]\n";
            for (int i = 0; i < count; ++i)
                text += "action_" + QByteArray::number(i) + "=Ctrl+Shift+F" + QByteArray::number(i % 12 + 1) + "\n";
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
                return 0;
            file.close();

            AbstractTesseraApplication application;
            TesseraActionCollection collection(nullptr, QString());
            if (!laterApplication)
                collection.setApplication(&application);
            QList<ActionData *> actions;
            for (int i = 0; i < count; ++i) {
                auto *action = new ActionData;
                action->setName(QStringLiteral("action_%1").arg(i));
                collection.insertAction(action);
                actions.append(action);
            }
            const quint64 before = Ledger::linesLookedAt();
            collection.componentComplete();
            if (laterApplication)
                collection.setApplication(&application);
            const quint64 work = Ledger::linesLookedAt() - before;
            // And every action has what the file holds.
            for (int i = 0; i < count; ++i) {
                if (actions.at(i)->shortcut() != QKeySequence(QStringLiteral("Ctrl+Shift+F%1").arg(i % 12 + 1)))
                    return 0;
            }
            return work;
        };
        verifyLinearGrowth(work, 200, QStringLiteral("actions"));
        QFile::remove(path);
    }

    // Declaring actions takes time linear in their number: whether one is declared already is
    // told in constant time, and one declared again is not listed twice. Counted in the processor
    // time of this thread, the least of a few runs, which the load of other processes does not
    // add to.
    void declaringGrowsLinearly()
    {
        const auto work = [](int count) -> quint64 {
            quint64 least = std::numeric_limits<quint64>::max();
            for (int run = 0; run < 3; ++run) {
                TesseraActionCollection collection(nullptr, QString());
                std::vector<ActionData *> actions;
                for (int i = 0; i < count; ++i) {
                    actions.push_back(new ActionData);
                    actions.back()->setName(QStringLiteral("action_%1").arg(i));
                }
                const quint64 before = threadTime();
                for (ActionData *action : actions)
                    collection.insertAction(action);
                least = std::min(least, threadTime() - before);
                collection.insertAction(actions.front());
                collection.insertAction(actions.back());
                QQmlListProperty<ActionData> declared = collection.qmlActions();
                if (declared.count(&declared) != count || declared.at(&declared, count - 1) != actions.back())
                    return 0;
            }
            return least;
        };
        verifyLinearProcessorTime(work, 5000, QStringLiteral("declared actions"));
    }

private:
    static quint64 threadTime()
    {
        timespec now = {};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return quint64(now.tv_sec) * 1000000000u + quint64(now.tv_nsec);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tst_actioncollectionreading"));
    ActionCollectionReadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_actioncollectionreading.moc"
