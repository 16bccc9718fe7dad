/*
 * Implements the attached mnemonic object. Each attachee gets its own instance, owned by that
 * attachee, which holds an enabled flag, the marked label and a control type. Setters emit their
 * signal only on a real change. plainTextLabel is recomputed from the label on every read, so it
 * needs no signal of its own.
 */
#include "mnemonicdata.h"

MnemonicData::MnemonicData(QObject *parent)
    : QObject(parent)
{
}

MnemonicData *MnemonicData::qmlAttachedProperties(QObject *object)
{
    return new MnemonicData(object);
}

bool MnemonicData::enabled() const
{
    return m_enabled;
}

void MnemonicData::setEnabled(bool enabled)
{
    if (m_enabled != enabled) {
        m_enabled = enabled;
        Q_EMIT enabledChanged();
    }
}

QString MnemonicData::label() const
{
    return m_label;
}

void MnemonicData::setLabel(const QString &label)
{
    if (m_label != label) {
        m_label = label;
        Q_EMIT labelChanged();
    }
}

QString MnemonicData::plainTextLabel() const
{
    return stripMnemonic(m_label);
}

MnemonicData::ControlType MnemonicData::controlType() const
{
    return m_controlType;
}

void MnemonicData::setControlType(ControlType type)
{
    if (m_controlType != type) {
        m_controlType = type;
        Q_EMIT controlTypeChanged();
    }
}

// Drops each single '&' and turns '&&' into one '&'. For example, "Save &As" gives "Save As" and
// "Fish && &Chips" gives "Fish & Chips". A lone '&' at the end is dropped.
QString MnemonicData::stripMnemonic(const QString &label)
{
    QString plain;
    plain.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label.at(i) == QLatin1Char('&')) {
            // "&&" keeps one ampersand; a single "&" only marks the next character.
            if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char('&')) {
                plain += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        plain += label.at(i);
    }
    return plain;
}
