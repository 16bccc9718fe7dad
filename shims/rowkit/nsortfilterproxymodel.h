#pragma once

#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>

// A sort/filter proxy for QML that names its filter role, as the source's role names do.
class NSortFilterProxyModel : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Resolved through the source model's role names.
    Q_PROPERTY(QString filterRoleName READ filterRoleName WRITE setFilterRoleName NOTIFY filterRoleNameChanged)
    // Rows whose filter role contains this text pass; empty lets all pass.
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    explicit NSortFilterProxyModel(QObject *parent = nullptr);

    QString filterRoleName() const;
    void setFilterRoleName(const QString &name);
    QString filterString() const;
    void setFilterString(const QString &text);

    void classBegin() override;
    void componentComplete() override;

public Q_SLOTS:
    // Hides the base slot so that filterString follows it.
    void setFilterFixedString(const QString &text);

Q_SIGNALS:
    void filterRoleNameChanged();
    void filterStringChanged();

private:
    void resolveFilterRole();

    QString m_filterRoleName;
    QString m_filterString;
    bool m_complete = true;
    bool m_filterRoleResolved = false;
    QMetaObject::Connection m_resetConnection;
    QMetaObject::Connection m_insertConnection;
};
