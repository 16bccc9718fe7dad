/*
 * A QML element that restores the size, position and maximized state of the window it is declared
 * in from a group of the application's state file, then saves them again as the window changes.
 * Once the component is complete it finds its window, restores it, and watches its geometry, state
 * and visibility signals; each change restarts a short single-shot timer, so a burst of changes
 * ends in one save and one sync. Nothing is saved before a restore has run, which needs both a
 * window and a group name; setting the name later runs the restore then.
 */
#include "windowstatesaver.h"

#include <nconfiggroup.h>

#include <QQuickItem>
#include <QQuickWindow>

namespace
{
constexpr int SaveDelay = 250;
}

WindowStateSaver::WindowStateSaver(QObject *parent)
    : QObject(parent)
{
    // Single-shot and restarted on each change, so a drag or resize saves once, SaveDelay
    // milliseconds after it stops.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveDelay);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowStateSaver::save);
}

WindowStateSaver::~WindowStateSaver()
{
    // A save still waiting on the timer is written now rather than dropped.
    if (m_saveTimer.isActive())
        save();
}

QString WindowStateSaver::configGroupName() const
{
    return m_configGroupName;
}

void WindowStateSaver::setConfigGroupName(const QString &name)
{
    if (m_configGroupName == name)
        return;
    m_configGroupName = name;
    Q_EMIT configGroupNameChanged();
    // A name set after the window was found restores it now; a second name does not restore again.
    if (m_window && !m_restored)
        restore();
}

void WindowStateSaver::classBegin()
{
}

void WindowStateSaver::componentComplete()
{
    attach(findWindow());
}

QWindow *WindowStateSaver::findWindow() const
{
    // By componentComplete() the parent is set; a Quick item that is not yet in a window gives no
    // window and nothing is saved.
    if (auto *window = qobject_cast<QWindow *>(parent()))
        return window;
    // Objects declared in a Qt Quick window belong to its content item.
    if (auto *item = qobject_cast<QQuickItem *>(parent()))
        return item->window();
    return nullptr;
}

void WindowStateSaver::attach(QWindow *window)
{
    if (!window) {
        if (!m_configGroupName.isEmpty())
            qWarning() << "WindowStateSaver: not declared in a window; nothing is saved";
        return;
    }
    m_window = window;
    restore();
    const auto scheduleSave = [this] {
        // Changes made before any restore ran, such as while the group name was still empty, never
        // overwrite what is stored.
        if (m_restored)
            m_saveTimer.start();
    };
    connect(window, &QWindow::xChanged, this, scheduleSave);
    connect(window, &QWindow::yChanged, this, scheduleSave);
    connect(window, &QWindow::widthChanged, this, scheduleSave);
    connect(window, &QWindow::heightChanged, this, scheduleSave);
    connect(window, &QWindow::windowStateChanged, this, scheduleSave);
    connect(window, &QWindow::visibleChanged, this, scheduleSave);
}

void WindowStateSaver::restore()
{
    if (m_configGroupName.isEmpty() || !m_window)
        return;
    // Set before the resize below, so the geometry changes it makes also schedule a save.
    m_restored = true;
    const NConfigGroup group(NSharedConfig::openStateConfig(), m_configGroupName);
    bool widthOk = false;
    bool heightOk = false;
    const int width = group.readEntry("Width", QString()).toInt(&widthOk);
    const int height = group.readEntry("Height", QString()).toInt(&heightOk);
    // Missing or non-numeric text fails toInt; "800" and "600" resize to 800×600, while "0" or
    // "abc" leave the size alone.
    if (widthOk && heightOk && width > 0 && height > 0)
        m_window->resize(width, height);
#ifndef Q_OS_ANDROID
    bool xOk = false;
    bool yOk = false;
    const int x = group.readEntry("X", QString()).toInt(&xOk);
    const int y = group.readEntry("Y", QString()).toInt(&yOk);
    if (xOk && yOk)
        m_window->setPosition(x, y);
#endif
    // Maximizing after the resize keeps the stored size for when the window is restored down.
    if (group.readEntry("Maximized", false))
        m_window->setWindowStates(m_window->windowStates() | Qt::WindowMaximized);
}

void WindowStateSaver::save()
{
    m_saveTimer.stop();
    if (m_configGroupName.isEmpty() || !m_window)
        return;
    NConfigGroup group(NSharedConfig::openStateConfig(), m_configGroupName);
    const bool maximized = m_window->windowStates() & Qt::WindowMaximized;
    group.writeEntry("Maximized", maximized);
    // A maximized window keeps the size it had before.
    if (!maximized) {
        group.writeEntry("X", QString::number(m_window->x()));
        group.writeEntry("Y", QString::number(m_window->y()));
        group.writeEntry("Width", QString::number(m_window->width()));
        group.writeEntry("Height", QString::number(m_window->height()));
    }
    group.sync();
}
