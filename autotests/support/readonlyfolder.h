// A folder that refuses new files, also to the superuser, whom permissions do not bind: there
// the folder is marked immutable instead (Linux, on file systems that support it). Files already
// in the folder stay writable either way. The folder is writable again when the object goes.
// ReadOnlyFile does the same for a file: it can be neither written nor replaced.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace VantileTest
{

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : ReadOnlyFolder(path, true)
    {
    }

protected:
    ReadOnlyFolder(const QString &path, bool folder)
        : m_path(path)
        , m_permissions(QFile::permissions(path))
    {
        if (geteuid() == 0)
            m_immutable = setImmutable(true);
        else
            QFile::setPermissions(m_path, folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        // Whatever was done, a new file (or writing the file) is what must fail.
        if (folder) {
            QFile file(QDir(m_path).filePath(QStringLiteral(".probe")));
            m_readOnly = !file.open(QIODevice::WriteOnly);
            if (!m_readOnly)
                file.remove();
        } else {
            QFile file(m_path);
            m_readOnly = !file.open(QIODevice::WriteOnly | QIODevice::Append);
        }
    }

public:
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            setImmutable(false);
        else
            QFile::setPermissions(m_path, m_permissions);
    }

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // False when the folder could not be made read-only here (the superuser on a system or
    // file system without immutable folders).
    bool isReadOnly() const
    {
        return m_readOnly;
    }

private:
    bool setImmutable(bool on)
    {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
#else
        Q_UNUSED(on);
        return false;
#endif
    }

    QString m_path;
    QFile::Permissions m_permissions;
    bool m_immutable = false;
    bool m_readOnly = false;
};

class ReadOnlyFile : public ReadOnlyFolder
{
public:
    explicit ReadOnlyFile(const QString &path)
        : ReadOnlyFolder(path, false)
    {
    }
};

} // namespace VantileTest
