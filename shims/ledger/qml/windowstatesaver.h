#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QTimer>
#include <QWindow>

// Remembers the geometry of the window it is declared in, in the application's state file
// under the group configGroupName. Without a group name it does nothing.
class WindowStateSaver : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString configGroupName READ configGroupName WRITE setConfigGroupName NOTIFY configGroupNameChanged)

public:
    explicit WindowStateSaver(QObject *parent = nullptr);
    ~WindowStateSaver() override;

    QString configGroupName() const;
    void setConfigGroupName(const QString &name);

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void configGroupNameChanged();

private:
    QWindow *findWindow() const;
    void attach(QWindow *window);
    void restore();
    void save();

    QString m_configGroupName;
    QPointer<QWindow> m_window;
    QTimer m_saveTimer;
    bool m_restored = false;
};
