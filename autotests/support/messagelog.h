// The warnings (and worse) written while the object lives, kept instead of shown; what the test
// itself reports (qInfo) still shows.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace VantileTest
{

class MessageLog
{
public:
    MessageLog()
    {
        s_log = this;
        m_previous = qInstallMessageHandler(collect);
    }

    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        s_log = nullptr;
    }

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // The messages that contain the text given.
    QStringList containing(const QString &text) const
    {
        return messages.filter(text);
    }

    QStringList messages;

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtInfoMsg && s_log->m_previous)
            s_log->m_previous(type, context, message);
        else if (type != QtDebugMsg)
            s_log->messages.append(message);
    }

    static inline MessageLog *s_log = nullptr;
    QtMessageHandler m_previous = nullptr;
};

}
