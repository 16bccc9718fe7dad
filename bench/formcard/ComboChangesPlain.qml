import QtQuick
import QtQuick.Controls

// Qt's own combo box over the same list model as ComboChangesOurs.qml.
Item {
    readonly property alias model: entries

    ListModel {
        id: entries

        Component.onCompleted: {
            for (let i = 0; i < 1000; ++i)
                append({ name: "Entry " + i, price: i });
        }
    }

    ComboBox {
        width: 400
        textRole: "name"
        model: entries
    }
}
