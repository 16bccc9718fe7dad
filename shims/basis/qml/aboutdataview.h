/*
 * A QML singleton that mirrors NAboutData. Scalar properties forward to the copy held in m_data,
 * while list properties are converted to QVariantMaps in the source file. Each property notifies
 * through aboutDataChanged, which fires after the copy is replaced in response to the global
 * notifier, so QML bindings re-read everything at once. Links are fetched through url() with an
 * AboutUrlType value.
 */
#pragma once

#include <naboutdata.h>

#include <QObject>
#include <QQmlEngine>

// The application's about data as QML reads it; one per engine, following
// NAboutData::setApplicationData().
class AboutDataView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutData)
    QML_SINGLETON
    Q_PROPERTY(QString displayName READ displayName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString version READ version NOTIFY aboutDataChanged)
    Q_PROPERTY(QString shortDescription READ shortDescription NOTIFY aboutDataChanged)
    Q_PROPERTY(QString componentName READ componentName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString bugAddress READ bugAddress NOTIFY aboutDataChanged)
    Q_PROPERTY(QString homepage READ homepage NOTIFY aboutDataChanged)
    Q_PROPERTY(QString desktopFileName READ desktopFileName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString copyrightStatement READ copyrightStatement NOTIFY aboutDataChanged)
    Q_PROPERTY(QString otherText READ otherText NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariant programLogo READ programLogo NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariantList licenses READ licenses NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariantList releases READ releases NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariantList authors READ authors NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariantList credits READ credits NOTIFY aboutDataChanged)
    Q_PROPERTY(QVariantList translators READ translators NOTIFY aboutDataChanged)

public:
    // With no create function declared, the engine builds the singleton through this constructor
    // and its default argument.
    explicit AboutDataView(QObject *parent = nullptr);

    // These getters read only m_data, so what they return changes only when the notifier refresh
    // replaces the copy.
    QString displayName() const
    {
        return m_data.displayName();
    }
    QString version() const
    {
        return m_data.version();
    }
    QString shortDescription() const
    {
        return m_data.shortDescription();
    }
    QString componentName() const
    {
        return m_data.componentName();
    }
    QString productName() const
    {
        return m_data.productName();
    }
    QString bugAddress() const
    {
        return m_data.bugAddress();
    }
    QString homepage() const
    {
        return m_data.homepage();
    }
    QString desktopFileName() const
    {
        return m_data.desktopFileName();
    }
    QString copyrightStatement() const
    {
        return m_data.copyrightStatement();
    }
    QString otherText() const
    {
        return m_data.otherText();
    }
    QVariant programLogo() const
    {
        return m_data.programLogo();
    }
    // These return new lists on each read; QML sees a fresh value every time, not a shared model.
    QVariantList licenses() const;
    QVariantList releases() const;
    QVariantList authors() const;
    QVariantList credits() const;
    QVariantList translators() const;

    // The link of an AboutUrlType value; empty when unset.
    Q_INVOKABLE QString url(int type) const;

Q_SIGNALS:
    // The one notify signal for every property, emitted once per replacement of m_data.
    void aboutDataChanged();

private:
    // A snapshot of the application data. Because NAboutData is implicitly shared, it shares
    // storage with the stored copy until one side changes.
    NAboutData m_data;
};
