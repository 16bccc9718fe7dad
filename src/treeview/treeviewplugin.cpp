#include "modulebaseurl.h"
#include "treeviewstylelookup.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>

extern void qml_register_types_org_noven_vantile_treeview();
Q_GHS_KEEP_REFERENCE(qml_register_types_org_noven_vantile_treeview)

class TreeViewPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old)

public:
    explicit TreeViewPlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_org_noven_vantile_treeview;
        Q_UNUSED(registration)
    }

    void registerTypes(const char *uri) override
    {
        // The Qt Quick Controls style, not the framework's style: the desktop style draws the
        // tree branches itself.
        const QUrl moduleUrl = moduleBaseUrl(this, uri);
        TreeViewStyleLookup::addStyle(m_styleFallbackList, QQuickStyle::name(), moduleUrl);
        const QUrl url = TreeViewStyleLookup::decorationUrl(m_styleFallbackList, moduleUrl);
        if (url.isRelative()) {
            qWarning("qmlRegisterType requires absolute URLs.");
            return;
        }
        qmlRegisterType(url, uri, 1, 0, "TreeViewDecoration");
    }

private:
    // Style names to try, most specific first; the empty name (the module directory) stays last.
    QStringList m_styleFallbackList{QString()};
};

#include "treeviewplugin.moc"
