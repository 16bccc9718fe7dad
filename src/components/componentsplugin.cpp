#include <styledtyperegistration.h>

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_org_noven_vantile_components();
Q_GHS_KEEP_REFERENCE(qml_register_types_org_noven_vantile_components)

// Registers the types whose look depends on the control style: under "Material" their
// documents come from styles/Material/, otherwise from the module directory.
class ComponentsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid_old)

public:
    explicit ComponentsPlugin(QObject *parent = nullptr)
        : QQmlExtensionPlugin(parent)
    {
        // Keeps the generated registration of the native singletons linked in.
        volatile auto registration = &qml_register_types_org_noven_vantile_components;
        Q_UNUSED(registration)
    }

    void registerTypes(const char *uri) override
    {
        Vantile::registerStyledTypes(uri, QStringLiteral("qrc:/qt/qml/org/noven/vantile/components/"),
                                     {
                                         {"DoubleFloatingButton"},
                                         {"FloatingButton"},
                                         {"FloatingToolBar"},
                                         {"RadioSelector"},
                                         {"SegmentedButton"},
                                         {"BottomDrawer"},
                                         {"MessageDialog"},
                                         {"DialogRoundedBackground"},
                                     });
    }
};

#include "componentsplugin.moc"
