/*
 * Checks PasswordHealth against the zxcvbn estimator. Its entropy must equal zxcvbn's figure for
 * the same text, scaled by length for passwords longer than the part given to the estimator.
 * quality() must be the band that qualityForEntropy gives for that figure. The helpers below call
 * zxcvbn directly, so expected entropies are computed rather than written in.
 */
#include "passwordhealth.h"

#include <zxcvbn.h>

#include <QSignalSpy>
#include <QTest>

namespace
{

double zxcvbn(QStringView text)
{
    // The text goes in as UTF-8. The null arguments pass no user dictionary and request no match
    // details.
    return ZxcvbnMatch(text.toUtf8().constData(), nullptr, nullptr);
}

// 256 code units of varied text, so that its entropy is well above zero.
QString varied256()
{
    QString text;
    const QString alphabet = QStringLiteral("q7Zp!x3Lm#Vb9Tn$Kc2Wd&Hf5Rg*Ys8Ju@Ea4Io%Pl6Uk^");
    // Uses alphabet index i*7 plus one extra step for each full alphabet length of i, wrapped at
    // the alphabet's size. The loop stops once 256 characters are reached.
    for (int i = 0; text.size() < 256; ++i) {
        text += alphabet.at((i * 7 + i / alphabet.size()) % alphabet.size());
    }
    return text;
}

}

class TestPasswordHealth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        PasswordHealth health;
        QSignalSpy spy(&health, &PasswordHealth::passwordChanged);
        QCOMPARE(health.password(), QString());
        QCOMPARE(health.entropy(), 0.0);
        // Empty password: zero entropy and the lowest band.
        QCOMPARE(health.quality(), PasswordHealth::Bad);
        // Setting the value already held emits nothing.
        health.setPassword(QString());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(health.entropy(), 0.0);
    }

    void samePasswordNotifiesOnce()
    {
        PasswordHealth health;
        QSignalSpy spy(&health, &PasswordHealth::passwordChanged);
        health.setPassword(QStringLiteral("correct horse battery staple"));
        health.setPassword(QStringLiteral("correct horse battery staple"));
        // The second, identical set is ignored.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(health.entropy(), zxcvbn(u"correct horse battery staple"));
    }

    void qualityBounds_data()
    {
        QTest::addColumn<double>("entropy");
        QTest::addColumn<PasswordHealth::Quality>("quality");
        // Each bound belongs to the band above it. Zero and below is Bad, above zero up to 40 is
        // Poor, 40 up to 75 is Weak, 75 up to 100 is Good, and 100 and above is Excellent.
        QTest::newRow("negative") << -1.0 << PasswordHealth::Bad;
        QTest::newRow("zero") << 0.0 << PasswordHealth::Bad;
        QTest::newRow("just above zero") << 0.001 << PasswordHealth::Poor;
        QTest::newRow("just below 40") << 39.999 << PasswordHealth::Poor;
        QTest::newRow("40") << 40.0 << PasswordHealth::Weak;
        QTest::newRow("just below 75") << 74.999 << PasswordHealth::Weak;
        QTest::newRow("75") << 75.0 << PasswordHealth::Good;
        QTest::newRow("just below 100") << 99.999 << PasswordHealth::Good;
        QTest::newRow("100") << 100.0 << PasswordHealth::Excellent;
        QTest::newRow("far above") << 1000.0 << PasswordHealth::Excellent;
    }

    void qualityBounds()
    {
        QFETCH(double, entropy);
        QFETCH(PasswordHealth::Quality, quality);
        QCOMPARE(PasswordHealth::qualityForEntropy(entropy), quality);
    }

    // Real passwords through the estimator, checked against the level of its own figure.
    void qualityOfPasswords_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<PasswordHealth::Quality>("quality");
        QTest::newRow("empty") << QString() << PasswordHealth::Bad;
        QTest::newRow("common word") << QStringLiteral("password") << PasswordHealth::Bad;
        QTest::newRow("short") << QStringLiteral("x7#") << PasswordHealth::Poor;
        QTest::newRow("passphrase") << QStringLiteral("correct horse battery staple") << PasswordHealth::Weak;
        QTest::newRow("long random") << QStringLiteral("Xk8#qP2!vL9@zR4$") << PasswordHealth::Good;
        QTest::newRow("very long random") << QStringLiteral("Xk8#qP2!vL9@zR4$mN7&bT3*wY6^") << PasswordHealth::Excellent;
    }

    void qualityOfPasswords()
    {
        QFETCH(QString, password);
        QFETCH(PasswordHealth::Quality, quality);
        PasswordHealth health;
        health.setPassword(password);
        // Entropy must equal zxcvbn's own figure, so the band check below tests qualityForEntropy
        // on real estimates.
        QCOMPARE(health.entropy(), zxcvbn(password));
        QCOMPARE(health.quality(), quality);
    }

    void longPasswords()
    {
        const QString base = varied256();
        QCOMPARE(base.size(), 256);
        const double e = zxcvbn(base);
        QVERIFY(e > 0);

        PasswordHealth health;
        health.setPassword(base);
        QCOMPARE(health.entropy(), e);

        health.setPassword(base + QLatin1Char('x'));
        // One unit past 256 scales the estimate of the first 256 by 257/256, which is e + e/256.
        QCOMPARE(health.entropy(), e + e / 256);

        health.setPassword(base + base);
        // Doubled text is scaled by 512/256 = 2 over the estimate of its first half, which is base
        // itself.
        QCOMPARE(health.entropy(), 2 * e);
    }

    // A cut after 256 code units would split the pair at 255/256; the estimator gets 255.
    void cutKeepsSurrogatePairs()
    {
        const QString base = varied256().left(255);
        const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x91"); // one character, two code units
        QCOMPARE(emoji.size(), 2);
        const QString password = base + emoji + QStringLiteral("tail");
        // 255 + 2 + 4 = 261 code units.
        QCOMPARE(password.size(), 261);
        QVERIFY(password.at(255).isHighSurrogate());

        QCOMPARE(PasswordHealth::estimatedPart(password), QStringView(base));

        PasswordHealth health;
        health.setPassword(password);
        // The estimate of the 255 kept units is scaled by the full length over the estimated
        // length, 261/255, as in longPasswords.
        QCOMPARE(health.entropy(), zxcvbn(base) * 261 / 255);

        // A pair that ends exactly at the limit is kept whole.
        const QString whole = varied256().left(254) + emoji + QStringLiteral("tail");
        // 254 + 2 = 256, so the pair ends exactly at the limit and the estimated part keeps the
        // whole emoji.
        QCOMPARE(PasswordHealth::estimatedPart(whole).size(), 256);
    }
};

// A core application is enough, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestPasswordHealth)
#include "tst_passwordhealth.moc"
