// Tessera.Action mirroring a QAction through fromQAction.
#include "testicontheme.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The icon group of an action declared in QML: its icon as a name and a source of its own.
class IconGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)

public:
    // Plain members that the test writes directly; a change reaches QML only when the test emits
    // the matching signal, as it does for source.
    QString name;
    QString source;

Q_SIGNALS:
    void nameChanged();
    void sourceChanged();
};

// Declares its own icon property of type QObject *, which a lookup by name finds before QAction's
// QIcon property, so QML sees icon.name and icon.source as members of the group.
class GroupIconAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QObject *icon READ iconGroup CONSTANT)

public:
    // Returns the embedded group, so it lives exactly as long as the action.
    QObject *iconGroup()
    {
        return &group;
    }

    IconGroup group;
};

class FromQActionTest : public QObject
{
    Q_OBJECT

private:
    // Parented to the test object in initTestCase, so it is deleted along with it.
    QQmlEngine *m_engine = nullptr;
    // A QIcon knows its theme name only when the theme has the icon.
    QTemporaryDir m_iconTheme;

    // Each test gets a fresh Tessera.Action whose own text is "own". If creation fails, the errors
    // are logged and a null pointer is returned, which the callers check.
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
        // Looks the property up by name through the meta-object, as native callers do; a missing
        // property gives an invalid QMetaProperty, which mirrorsAndForwards checks.
        return action->metaObject()->property(action->metaObject()->indexOfProperty("fromQAction"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        // Lets the engine resolve the org.noven.tessera import from VANTILE_QML_DIR.
        m_engine->addImportPath(QStringLiteral(VANTILE_QML_DIR));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QVERIFY(m_iconTheme.isValid());
        // Installs only view-refresh and go-next, the two names later passed to QIcon::fromTheme.
        // zoom-in is never needed, because it only travels through an icon group as a plain
        // string.
        QVERIFY(VantileTest::installIconTheme(m_iconTheme.path(), QStringLiteral("fromqactiontest"),
                                              {{QStringLiteral("view-refresh"), image}, {QStringLiteral("go-next"), image}}));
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
        // QMetaProperty::write returns false if the value is not accepted, and the QVERIFY catches
        // that.
        QVERIFY(property.write(action.get(), QVariant::fromValue<QObject *>(&qaction)));

        QCOMPARE(action->property("text").toString(), QStringLiteral("&Save"));
        QCOMPARE(action->property("enabled").toBool(), false);
        QCOMPARE(action->property("checkable").toBool(), true);
        QCOMPARE(action->property("checked").toBool(), true);
        // visible was never set on the QAction, so this is its default of true.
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
        // Invoked by name, so trigger has to be an invokable method of the QML action.
        QMetaObject::invokeMethod(action.get(), "trigger");
        QCOMPARE(triggered.count(), 1);
    }

    // The icon follows the QAction's, given as a theme icon or as an icon group of its own.
    void mirrorsIcon_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("source");
        // The theme row uses an installed name, so the QIcon reports it. The group rows never go
        // through a QIcon.
        QTest::newRow("theme icon") << false << QStringLiteral("view-refresh") << QString();
        QTest::newRow("group name") << true << QStringLiteral("zoom-in") << QString();
        QTest::newRow("group source") << true << QString() << QStringLiteral("file:///icons/zoom.png");
    }

    void mirrorsIcon()
    {
        QFETCH(bool, grouped);
        QFETCH(QString, name);
        QFETCH(QString, source);
        auto action = createAction();
        QVERIFY(action);
        // The Controls action's icon is a value: read its members through the action.
        const auto iconOf = [&action](const char *member) {
            // QQmlProperty follows the dotted path into the icon value, which a plain property()
            // call on the action cannot do.
            return QQmlProperty::read(action.get(), QStringLiteral("icon.") + QLatin1String(member)).toString();
        };

        QAction plain(QStringLiteral("Refresh"));
        GroupIconAction withGroup;
        // Both candidates live until the end of the test; only the chosen one is written to
        // fromQAction.
        QAction *qaction = grouped ? &withGroup : &plain;
        if (grouped) {
            withGroup.group.name = name;
            withGroup.group.source = source;
        } else {
            plain.setIcon(QIcon::fromTheme(name));
        }
        QVERIFY(fromQActionProperty(action.get()).write(action.get(), QVariant::fromValue<QObject *>(qaction)));
        QCOMPARE(iconOf("name"), name);
        QCOMPARE(iconOf("source"), source);

        // A later change follows.
        if (grouped) {
            withGroup.group.source = QStringLiteral("file:///icons/other.png");
            // The group fields have no setters, so the signal must be emitted by hand for the
            // action to pick up the new source.
            Q_EMIT withGroup.group.sourceChanged();
            QCOMPARE(iconOf("source"), QStringLiteral("file:///icons/other.png"));
        } else {
            plain.setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
            QCOMPARE(iconOf("name"), QStringLiteral("go-next"));
        }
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
        // After clearing, the property reads back as null, not as the old QAction.
        QCOMPARE(property.read(action.get()).value<QObject *>(), nullptr);
        QMetaObject::invokeMethod(action.get(), "trigger");
        QCOMPARE(triggered.count(), 0);

        // The QAction no longer drives the action.
        qaction.setText(QStringLiteral("Changed"));
        // The action keeps the last mirrored text, "Open", instead of going back to its own "own".
        QCOMPARE(action->property("text").toString(), QStringLiteral("Open"));
    }
};

QTEST_MAIN(FromQActionTest)
#include "tst_fromqaction.moc"
