import QtQml

// One media item of an album: which page shows it, its source and caption.
QtObject {
    enum Type {
        Image,
        Video
    }

    property int type: 0
    property string source
    // Shown while the media is not available yet, e.g. a thumbnail during a download.
    property string tempSource
    property string caption
    // 0 when not known.
    property real sourceHeight
    property real sourceWidth
}
