// Tessera.Action mirroring a QAction through fromQAction.
#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

class FromQActionTest : public QObject
{
    Q_OBJECT

private:
    QQmlEngine *m_engine = nullptr;

    std::unique_ptr<QObject> createAction()
    {
        QQmlComponent component(m_engine);
        component.setData("import org.noven.tessera as Tessera\nTessera.Action { text: \"own\" }", QUrl());
        std::unique_ptr<QObject> action(component.create());
        if (!action) {
            qWarning() << component.errors();
        }
        return action;
    }

    static QMetaProperty fromQActionProperty(QObject *action)
    {
        return action->metaObject()->property(action->metaObject()->indexOfProperty("fromQAction"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
    }

    void mirrorsAndForwards()
    {
        auto action = createAction();
        QVERIFY(action);
        const QMetaProperty property = fromQActionProperty(action.get());
        QVERIFY(property.isValid());
        QVERIFY(property.isWritable());

        QAction qaction(QStringLiteral("&Save"));
        qaction.setCheckable(true);
        qaction.setChecked(true);
        qaction.setEnabled(false);
        qaction.setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        QVERIFY(property.write(action.get(), QVariant::fromValue<QObject *>(&qaction)));

        QCOMPARE(action->property("text").toString(), QStringLiteral("&Save"));
        QCOMPARE(action->property("enabled").toBool(), false);
        QCOMPARE(action->property("checkable").toBool(), true);
        QCOMPARE(action->property("checked").toBool(), true);
        QCOMPARE(action->property("visible").toBool(), true);
        QCOMPARE(action->property("shortcut").value<QKeySequence>(), QKeySequence(QStringLiteral("Ctrl+S")));

        // Later changes of the QAction follow.
        qaction.setText(QStringLiteral("Save &As"));
        qaction.setEnabled(true);
        qaction.setChecked(false);
        QCOMPARE(action->property("text").toString(), QStringLiteral("Save &As"));
        QCOMPARE(action->property("enabled").toBool(), true);
        QCOMPARE(action->property("checked").toBool(), false);
        // A hidden QAction also counts as disabled.
        qaction.setVisible(false);
        QCOMPARE(action->property("visible").toBool(), false);
        QCOMPARE(action->property("enabled").toBool(), false);
        qaction.setVisible(true);
        QCOMPARE(action->property("visible").toBool(), true);

        // A trigger of the action triggers the QAction once.
        QSignalSpy triggered(&qaction, &QAction::triggered);
        QMetaObject::invokeMethod(action.get(), "trigger");
        QCOMPARE(triggered.count(), 1);
    }

    void clearingStopsForwarding()
    {
        auto action = createAction();
        QVERIFY(action);
        QAction qaction(QStringLiteral("Open"));
        const QMetaProperty property = fromQActionProperty(action.get());
        QVERIFY(property.write(action.get(), QVariant::fromValue<QObject *>(&qaction)));
        QSignalSpy triggered(&qaction, &QAction::triggered);

        // An empty value clears the property, as native callers write it.
        QVERIFY(property.write(action.get(), QVariant()));
        QCOMPARE(property.read(action.get()).value<QObject *>(), nullptr);
        QMetaObject::invokeMethod(action.get(), "trigger");
        QCOMPARE(triggered.count(), 0);

        // The QAction no longer drives the action.
        qaction.setText(QStringLiteral("Changed"));
        QCOMPARE(action->property("text").toString(), QStringLiteral("Open"));
    }
};

QTEST_MAIN(FromQActionTest)
#include "tst_fromqaction.moc"
