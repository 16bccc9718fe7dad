import QtQuick

// Shows one item, filling the loader. A replaced item is released, not destroyed.
Item {
    id: root

    property Item contentItem: null

    onContentItemChanged: {
        const previous = Array.from(children);
        for (const child of previous) {
            if (child !== contentItem) {
                // Released items must not keep following the loader's geometry.
                child.anchors.fill = undefined;
                child.parent = null;
            }
        }
        if (contentItem) {
            contentItem.parent = root;
            contentItem.anchors.fill = root;
        }
    }
}
