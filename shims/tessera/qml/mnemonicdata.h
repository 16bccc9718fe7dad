/*
 * Declares the attached type that QML uses to set and read a control's mnemonic on any object;
 * qmlAttachedProperties makes one instance per attachee. plainTextLabel has no setter and notifies
 * through labelChanged, since it is derived from label alone.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Keyboard mnemonic of a control's label. The label marks its mnemonic with "&"; "&&" stands
// for a literal ampersand.
class MnemonicData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MnemonicData is an attached type")
    QML_ATTACHED(MnemonicData)

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString plainTextLabel READ plainTextLabel NOTIFY labelChanged)
    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged)

public:
    enum ControlType {
        ActionElement = 0,
        DialogButton,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicData(QObject *parent = nullptr);

    // The QML engine calls this for an object whose attached properties are used; the new instance
    // is parented to that object.
    static MnemonicData *qmlAttachedProperties(QObject *object);

    bool enabled() const;
    void setEnabled(bool enabled);

    QString label() const;
    void setLabel(const QString &label);

    QString plainTextLabel() const;

    ControlType controlType() const;
    void setControlType(ControlType type);

    // The label without its mnemonic markers.
    static QString stripMnemonic(const QString &label);

Q_SIGNALS:
    void enabledChanged();
    void labelChanged();
    void controlTypeChanged();

private:
    // A mnemonic starts enabled, with the type ActionElement, until QML sets otherwise.
    bool m_enabled = true;
    QString m_label;
    ControlType m_controlType = ActionElement;
};
