#pragma once

#include "nconfig.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

// A configuration shared by everyone in the process who opens the same file. The last
// reference to go writes what is still pending; what cannot be written then is kept, and
// written later by the application's event loop.
class LEDGER_EXPORT NSharedConfig : public NConfig, public QSharedData
{
public:
    using Ptr = QExplicitlySharedDataPointer<NSharedConfig>;

    static Ptr openConfig(const QString &fileName = {}, OpenFlags flags = FullConfig,
                          QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);

    // The application's state ("<applicationName>staterc" in its local data folder), kept
    // apart from its settings.
    static Ptr openStateConfig(const QString &fileName = {});

    ~NSharedConfig() override;

private:
    NSharedConfig(const QString &filePath, OpenFlags flags);
    explicit NSharedConfig(std::unique_ptr<NConfigPrivate> state);
    static Ptr open(const QString &filePath, OpenFlags flags);
};
