import QtQuick

// The place of an entry row's part that is not made yet: hidden while empty.
Item {
    visible: false
}
