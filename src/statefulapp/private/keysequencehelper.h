#pragma once

#include <nkeysequencerecorder.h>

#include <QKeySequence>
#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <memory>

class KeySequenceHelperPrivate;

// A key sequence recorder that checks a new sequence against the shortcuts that already
// exist on the platform.
class KeySequenceHelper : public NKeySequenceRecorder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShortcutTypes checkAgainstShortcutTypes READ checkAgainstShortcutTypes WRITE setCheckAgainstShortcutTypes NOTIFY
                   checkAgainstShortcutTypesChanged)

public:
    enum ShortcutType {
        None = 0x00,
        StandardShortcuts = 0x01,
        // Accepted and kept; nothing checks against global shortcuts here.
        GlobalShortcuts = 0x02,
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    explicit KeySequenceHelper(QObject *parent = nullptr);
    ~KeySequenceHelper() override;

    ShortcutTypes checkAgainstShortcutTypes() const;
    void setCheckAgainstShortcutTypes(ShortcutTypes types);

    // False when a checked kind of shortcut already uses the sequence; an empty one is free.
    Q_INVOKABLE bool isKeySequenceAvailable(const QKeySequence &keySequence) const;
    Q_INVOKABLE bool keySequenceIsEmpty(const QKeySequence &keySequence) const;
    Q_INVOKABLE QString keySequenceNativeText(const QKeySequence &keySequence) const;
    // The window that renders quickWindow (itself unless it renders elsewhere). The engine
    // never owns what this returns.
    Q_INVOKABLE QWindow *renderWindow(QQuickWindow *quickWindow) const;

Q_SIGNALS:
    void checkAgainstShortcutTypesChanged();
    void errorOccurred(const QString &title, const QString &message);
    void showStealStandardShortcutDialog(const QString &title, const QString &message, const QKeySequence &key);

private:
    std::unique_ptr<KeySequenceHelperPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeySequenceHelper::ShortcutTypes)
