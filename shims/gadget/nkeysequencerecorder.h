#pragma once

#include "gadget_export.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

// Records the key sequence the user presses in a window.
//
// While recording, the window's key events are taken away from it, so that no shortcut
// fires. Pressing a key with modifiers adds one combination; a recording ends at four
// combinations, after the first one when multi-key shortcuts are not allowed, or half a
// second after the last key.
class GADGET_EXPORT NKeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence WRITE setCurrentKeySequence NOTIFY currentKeySequenceChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    // Modifiers alone (Ctrl, Meta ...) count as a shortcut.
    Q_PROPERTY(bool modifierOnlyAllowed READ modifierOnlyAllowed WRITE setModifierOnlyAllowed NOTIFY modifierOnlyAllowedChanged)
    // Keys without Ctrl, Alt or Meta count as a shortcut. Function keys always do.
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed NOTIFY modifierlessAllowedChanged)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed NOTIFY
                   multiKeyShortcutsAllowedChanged)
    // The two "allowed" flags above as patterns; ModifierAndKey is always allowed.
    Q_PROPERTY(Patterns patterns READ patterns WRITE setPatterns NOTIFY patternsChanged)

public:
    enum Pattern {
        Modifier = 0x1,
        Key = 0x2,
        ModifierAndKey = 0x4,
    };
    Q_DECLARE_FLAGS(Patterns, Pattern)
    Q_FLAG(Patterns)

    explicit NKeySequenceRecorder(QWindow *window = nullptr, QObject *parent = nullptr);
    ~NKeySequenceRecorder() override;

    QWindow *window() const;
    void setWindow(QWindow *window);
    QKeySequence currentKeySequence() const;
    void setCurrentKeySequence(const QKeySequence &sequence);
    bool isRecording() const;
    bool modifierOnlyAllowed() const;
    void setModifierOnlyAllowed(bool allowed);
    bool modifierlessAllowed() const;
    void setModifierlessAllowed(bool allowed);
    bool multiKeyShortcutsAllowed() const;
    void setMultiKeyShortcutsAllowed(bool allowed);
    Patterns patterns() const;
    void setPatterns(Patterns patterns);

    // Clears the current sequence and records a new one. Needs a window.
    Q_INVOKABLE void startRecording();
    // Stops recording and restores the sequence that was current before.
    Q_INVOKABLE void cancelRecording();

Q_SIGNALS:
    void windowChanged();
    void currentKeySequenceChanged();
    void recordingChanged();
    void modifierOnlyAllowedChanged();
    void modifierlessAllowedChanged();
    void multiKeyShortcutsAllowedChanged();
    void patternsChanged();
    // A recording ended with this sequence; isRecording is already false.
    void gotKeySequence(const QKeySequence &keySequence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyPressed(const QKeyEvent *event);
    void keyReleased(const QKeyEvent *event);
    void appendCombination(QKeyCombination combination);
    void stopRecording();
    void finishRecording();

    QPointer<QWindow> m_window;
    QKeySequence m_current;
    QKeySequence m_previous;
    QTimer m_finishTimer;
    Qt::KeyboardModifiers m_heldModifiers;
    bool m_keySinceModifiers = false;
    bool m_recording = false;
    bool m_modifierOnlyAllowed = false;
    bool m_modifierlessAllowed = false;
    bool m_multiKeyShortcutsAllowed = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(NKeySequenceRecorder::Patterns)
