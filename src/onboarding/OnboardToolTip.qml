import QtQuick
import QtQuick.Controls

ToolTip {
}
