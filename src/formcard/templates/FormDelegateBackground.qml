import QtQuick
import QtQuick.Templates as T
import org.noven.tessera as Tessera

// Corner geometry of a form delegate's background: only the outer corners of the first and
// the last visible delegate of a card are rounded, as the card's column reports them.
Tessera.ShadowedRectangle {
    id: root

    required property T.Control control

    readonly property real _cornerRadius: {
        const parentItem = control ? control.parent : null;
        if (!parentItem || Reflect.get(parentItem, "_cornerRadius") === undefined) {
            return 0;
        }
        return Reflect.get(parentItem, "_cornerRadius");
    }
    // Read by name: whichever item holds the delegate (a card's column, a grid cell) may report them.
    // A holder without a corner radius (a radius only comes from a holder) needs no lookup.
    readonly property real _topRadius: _cornerRadius !== 0 && control && control.parent
                                       && Reflect.get(control.parent, "_firstVisibleItem") === control ? _cornerRadius : 0
    readonly property real _bottomRadius: _cornerRadius !== 0 && control && control.parent
                                          && Reflect.get(control.parent, "_lastVisibleItem") === control ? _cornerRadius : 0

    corners.topLeftRadius: _topRadius
    corners.topRightRadius: _topRadius
    corners.bottomLeftRadius: _bottomRadius
    corners.bottomRightRadius: _bottomRadius
}
