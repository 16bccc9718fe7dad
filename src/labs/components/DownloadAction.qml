import QtQuick
import org.noven.tessera as Tessera
import org.noven.vantile.private as Private

// An action that carries the progress of fetching a piece of media. It fetches nothing
// itself: the owner downloads when it is triggered and writes the progress back.
Tessera.Action {
    // Percent, 0 to 100; -1 while no download has been asked for.
    property real progress: -1
    readonly property bool started: progress > 0
    readonly property bool completed: progress >= 100

    text: Private.I18n.i18n("Download")
    icon.name: "download"
}
