// An application in either look, set up as the README has it and no further: the controls style
// chosen before the engine loads anything and the framework's platform plug-ins on a library
// path. No lookup roots, no environment of the framework: under Material its Theme takes the
// Material style's theme definition all the same.
#include <QColor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTest>

namespace
{
// The framework's own colours, which the default look keeps.
const QColor frameworkHighlight(QStringLiteral("#3daee9"));
const QColor frameworkWindowBackground(QStringLiteral("#eff0f1"));

// WCAG 2 contrast ratio of two opaque colours.
double relativeLuminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A colour with an alpha, as it shows over an opaque one.
QColor over(const QColor &color, const QColor &background)
{
    const double alpha = color.alphaF();
    return QColor::fromRgbF(color.redF() * alpha + background.redF() * (1 - alpha),
                            color.greenF() * alpha + background.greenF() * (1 - alpha),
                            color.blueF() * alpha + background.blueF() * (1 - alpha));
}

const QByteArray document = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Material
import org.noven.tessera.platform

Item {
    readonly property color highlight: Theme.highlightColor
    readonly property color background: Theme.backgroundColor
    readonly property color materialAccent: Material.accentColor
    readonly property color materialBackground: Material.backgroundColor

    readonly property Item header: Item {
        Theme.colorSet: Theme.Header
        Theme.inherit: false
        readonly property color text: Theme.textColor
        readonly property color background: Theme.backgroundColor
    }
}
)");
}

class MaterialApplicationTest : public QObject
{
    Q_OBJECT

    bool m_material = false;
    QQmlApplicationEngine *m_engine = nullptr;
    QObject *m_root = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // What the test run's environment could set up in the application's place.
        qunsetenv("TESSERA_STYLE");
        qunsetenv("TESSERA_STYLE_ROOTS");
        m_material = qgetenv("VANTILE_TEST_LOOK") == "Material";
        QQuickStyle::setStyle(m_material ? QStringLiteral("Material") : QStringLiteral("Basic"));
        QCoreApplication::addLibraryPath(QStringLiteral(VANTILE_LIB_DIR));

        // Found or not, the definition is looked up without a word.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".?")));
        m_engine = new QQmlApplicationEngine(this);
        m_engine->loadData(document);
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_root = m_engine->rootObjects().constFirst();
    }

    void cleanupTestCase()
    {
        delete m_engine;
    }

    // Under Material the Material theme definition's colours, else the framework's own.
    void lookColours()
    {
        const QColor highlight = m_root->property("highlight").value<QColor>();
        const QColor background = m_root->property("background").value<QColor>();
        if (m_material) {
            QCOMPARE(highlight, m_root->property("materialAccent").value<QColor>());
            QCOMPARE(background, m_root->property("materialBackground").value<QColor>());
            QVERIFY(highlight != frameworkHighlight);
            QVERIFY(background != frameworkWindowBackground);
        } else {
            QCOMPARE(highlight, frameworkHighlight);
            QCOMPARE(background, frameworkWindowBackground);
        }
    }

    // A header's text reads on the header's background.
    void headerContrast()
    {
        auto *header = m_root->property("header").value<QObject *>();
        QVERIFY(header);
        const QColor background = header->property("background").value<QColor>();
        const QColor text = over(header->property("text").value<QColor>(), background);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(MaterialApplicationTest)

#include "tst_materialapplication.moc"
