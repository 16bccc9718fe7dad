#pragma once

#include <QQmlEngine>
#include <QStandardItemModel>

// A tree model built from nested lists: each row a map with "text", an optional "iconName"
// and optional "children" (a list of such maps). Setting rows rebuilds the model.
class NestedListModel : public QStandardItemModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    enum Roles {
        IconNameRole = Qt::UserRole + 1,
    };

    explicit NestedListModel(QObject *parent = nullptr);

    QVariantList rows() const;
    void setRows(const QVariantList &rows);

    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    QVariantList m_rows;
};
