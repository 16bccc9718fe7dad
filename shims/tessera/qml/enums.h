/*
 * Declares enumeration holders that QML can read but never instantiate. Each class exists only to
 * carry its enums into QML through the meta-object system, where they are read as, for example,
 * MessageType.Warning.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Enumeration holders of the framework; none of them can be created.

class MessageType : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MessageType only holds an enumeration")

public:
    enum Type {
        Information = 0,
        Positive,
        Warning,
        Error,
    };
    Q_ENUM(Type)
};

class DisplayHint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DisplayHint only holds an enumeration")

public:
    // The hints are distinct powers of two, so they combine in DisplayHints; for example, IconOnly
    // | KeepVisible gives 6.
    enum Hint : uint {
        NoPreference = 0,
        TextOnly = 1,
        IconOnly = 2,
        KeepVisible = 4,
        AlwaysHide = 8,
        HideChildIndicator = 16,
    };
    Q_DECLARE_FLAGS(DisplayHints, Hint)
    Q_FLAG(DisplayHints)
};

class ApplicationHeaderStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ApplicationHeaderStyle only holds enumerations")

public:
    enum Status {
        Auto = 0,
        Breadcrumb,
        Titles,
        ToolBar,
        None,
    };
    Q_ENUM(Status)

    enum NavigationButton {
        NoNavigationButtons = 0,
        ShowBackButton = 1,
        ShowForwardButton = 2,
    };
    Q_DECLARE_FLAGS(NavigationButtons, NavigationButton)
    Q_FLAG(NavigationButtons)
};
