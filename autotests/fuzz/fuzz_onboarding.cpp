// Walkthroughs over arbitrary item trees and step lists: sources and steps declaring any
// groups, texts and enabled states, started, moved through and stopped in any order while
// items are changed, moved and destroyed under them.
#include "fuzztext.h"
#include "onboarding.h"
#include "onboardingcontroller.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace
{
// An empty name and two fixed names let sources, steps and start() share groups often, which
// fuzzed text alone would rarely do.
QString anyGroup(FuzzReader &input)
{
    switch (input.byte() % 4) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("tour");
    case 2:
        return QStringLiteral("intro");
    default:
        return input.text();
    }
}

QStringList anyGroups(FuzzReader &input)
{
    QStringList groups;
    const int count = input.inRange(0, 3);
    for (int i = 0; i < count; ++i)
        groups.append(anyGroup(input));
    return groups;
}

QStringList anyTexts(FuzzReader &input)
{
    QStringList texts;
    const int count = input.inRange(0, 3);
    for (int i = 0; i < count; ++i)
        texts.append(input.byte() % 2 ? QStringLiteral("Step") : input.text());
    return texts;
}

// These checks hold after every step: the index never drops below -1, and an active controller
// always has a source.
void check(const OnboardingController &controller)
{
    FUZZ_CHECK(controller.currentIndex() >= -1);
    FUZZ_CHECK(!controller.isActive() || controller.source());
    if (Onboarding *current = controller.currentItem()) {
        // Reading the current step touches it: a dead one is caught by the address checks.
        (void)current->target();
        (void)controller.currentText();
    }
    (void)controller.hasNextItem();
    (void)controller.hasPreviousItem();
    // Position and width come from item geometry and padding, and they must not become NaN, even
    // with negative padding.
    FUZZ_CHECK(!std::isnan(controller.x()) && !std::isnan(controller.width()));
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication<QGuiApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The controller is one process-wide instance, so its state carries over from earlier inputs
    // until stop() at the end of each input.
    OnboardingController &controller = *OnboardingController::instance();
    FuzzReader input(data, size);

    auto *root = new QQuickItem;
    root->setSize(QSizeF(input.inRange(0, 1000), input.inRange(0, 1000)));
    // QPointer lets entries go null when a step deletes an item or one of its ancestors, since
    // items are QObject children of earlier items.
    std::vector<QPointer<QQuickItem>> items{root};
    const int itemCount = input.inRange(1, 8);
    for (int i = 0; i < itemCount; ++i) {
        // The new item's QObject parent is a random earlier item, and the next line makes that
        // item its visual parent too.
        auto *item = new QQuickItem(items.at(input.byte() % items.size()));
        item->setParentItem(qobject_cast<QQuickItem *>(item->parent()));
        item->setPosition(QPointF(input.inRange(-100, 1000), input.inRange(-100, 1000)));
        item->setSize(QSizeF(input.inRange(0, 500), input.inRange(0, 500)));
        items.push_back(item);
    }
    std::vector<QPointer<Onboarding>> attached;
    for (const QPointer<QQuickItem> &item : items) {
        // What QML makes for "Onboarding." on an item.
        Onboarding *onboarding = Onboarding::qmlAttachedProperties(item.data());
        // An item is a source when its byte is a multiple of 3.
        onboarding->setIsSource(input.byte() % 3 == 0);
        onboarding->setSourceGroups(anyGroups(input));
        onboarding->setGroups(anyGroups(input));
        if (input.boolean())
            onboarding->setTexts(anyTexts(input));
        onboarding->setEnabled(input.byte() % 4 != 0);
        // These are held through QPointer, so a step reaching one that no longer exists sees null
        // and skips it.
        attached.push_back(onboarding);
    }

    for (int step = 0; step < 48 && !input.atEnd(); ++step) {
        // The item may already be null from an earlier delete. Every case using it checks for
        // null, except delete, which does nothing on a null pointer.
        const QPointer<QQuickItem> &item = items.at(input.byte() % items.size());
        Onboarding *onboarding = attached.at(input.byte() % attached.size());
        switch (input.byte() % 12) {
        case 0:
            controller.start(anyGroup(input));
            break;
        case 1:
            controller.next();
            break;
        case 2:
            controller.previous();
            break;
        case 3:
            controller.stop();
            break;
        case 4:
            // Descendants are QObject children, so they go too, and their QPointers become null
            // while the controller may still point at them.
            delete item.data();
            break;
        case 5:
            if (onboarding)
                onboarding->setEnabled(input.boolean());
            break;
        case 6:
            if (onboarding)
                onboarding->setTexts(anyTexts(input));
            break;
        case 7:
            if (onboarding)
                onboarding->setGroups(anyGroups(input));
            break;
        case 8:
            // Posted events are run at points the input chooses, between the controller's calls.
            QCoreApplication::processEvents();
            break;
        case 9: {
            // Moved below another item of the tree, never below itself.
            QQuickItem *parent = items.at(input.byte() % items.size());
            bool cycle = false;
            // The walk climbs from the new parent to the root. Moving the root under its own child
            // meets the root on the way up, so the move is refused.
            for (QQuickItem *up = parent; up; up = up->parentItem())
                cycle = cycle || up == item;
            if (item && parent && !cycle)
                item->setParentItem(parent);
            break;
        }
        case 10:
            if (item)
                item->setPosition(QPointF(input.inRange(-1000, 1000), input.inRange(-1000, 1000)));
            break;
        default:
            // Padding includes negative values.
            controller.setPadding(input.inRange(-20, 100));
            break;
        }
        check(controller);
    }
    QCoreApplication::processEvents();
    check(controller);

    // stop() runs before the items are deleted. delete on entries already null does nothing, and
    // the root is in the list, so every item of this input goes.
    controller.stop();
    for (const QPointer<QQuickItem> &item : items)
        delete item.data();
    QCoreApplication::processEvents();
    // With all items gone, the shared controller must be idle before the next input uses it.
    FUZZ_CHECK(!controller.isActive() && !controller.currentItem());
    return 0;
}
