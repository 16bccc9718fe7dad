// Stands in for AbstractButton.click(), which Qt Quick Templates gain after Qt 6.4: a click
// without the pointer, with the state change and signals of a real click on the button.
// The pressed() and released() signals are not emitted: in QML their names resolve to the
// "pressed" property and to nothing callable on every button alike.
.pragma library

function click(button) {
    if (!button.enabled) {
        return
    }
    if (button.checkable) {
        button.toggle()
        button.toggled()
    }
    button.clicked()
}
