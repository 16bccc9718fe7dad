/*
 * Plugin of the formcard QML module. The constructor stores the generated registration function's
 * address in a volatile, and registerTypes hands six documents under the formcard qrc folder to
 * Vantile::registerStyledTypes.
 */
#include <styledtyperegistration.h>

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_org_noven_vantile_formcard();
Q_GHS_KEEP_REFERENCE(qml_register_types_org_noven_vantile_formcard)

// Registers the documents that differ by style; everything else comes from the qmldir and
// the generated registration.
class FormCardPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old)

public:
    explicit FormCardPlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
        // Taking the address through a volatile keeps the generated registration function, and the
        // module's static registration with it, in the library.
        volatile auto registration = &qml_register_types_org_noven_vantile_formcard;
        Q_UNUSED(registration)
    }

    void registerTypes(const char *uri) override
    {
        Vantile::registerStyledTypes(uri,
                                     QStringLiteral("qrc:/qt/qml/org/noven/vantile/formcard/"),
                                     {
                                         {"FormCard"},
                                         {"FormCardDialog"},
                                         {"FormCardPage", false},
                                         {"FormDelegateBackground"},
                                         {"FormGridContainer"},
                                         {"FormHeader"},
                                     });
    }
};

#include "formcardplugin.moc"
