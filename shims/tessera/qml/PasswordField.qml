import QtQuick
import QtQuick.Controls as QQC2

// A text field that masks what is typed.
QQC2.TextField {
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
}
