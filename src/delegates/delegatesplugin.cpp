/*
 * Plugin of the delegates QML module. The constructor keeps the generated registration function
 * referenced. registerTypes hands four style-dependent delegate documents, under the module's qrc
 * folder, to Vantile::registerStyledTypes.
 */
#include <styledtyperegistration.h>

#include <QQmlExtensionPlugin>

extern void qml_register_types_org_noven_vantile_delegates();
// Declared here so the macro and the constructor can refer to it.
Q_GHS_KEEP_REFERENCE(qml_register_types_org_noven_vantile_delegates)

class DelegatesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old)

public:
    explicit DelegatesPlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
        // Keeps the generated registration function, and with it the module's static
        // registration, in the library.
        volatile auto registration = &qml_register_types_org_noven_vantile_delegates;
        Q_UNUSED(registration)
    }

    void registerTypes(const char *uri) override
    {
        // The names are resolved against the qrc base path given before them.
        Vantile::registerStyledTypes(uri, QStringLiteral("qrc:/qt/qml/org/noven/vantile/delegates/"),
                                     {
                                         {"RoundedItemDelegate"},
                                         {"CheckDelegate"},
                                         {"RadioDelegate"},
                                         {"IndicatorItemDelegate"},
                                     });
    }
};

#include "delegatesplugin.moc"
