// Records, in order, the signals of the walkthrough as every attached object repeats them,
// and the show and hide signals of named steps.
.pragma library

const controllerSignals = ["activeChanged", "sourceChanged", "currentIndexChanged", "currentItemChanged",
                           "currentTextChanged", "additionalDataComponentChanged", "geometryChanged",
                           "paddingChanged", "blurChanged", "blurMaxChanged", "navigationChanged",
                           "aboutToStart", "finished"];

function record(attached, log, prefix) {
    controllerSignals.forEach(name => attached[name].connect(() => log.push((prefix || "") + name)));
}

function recordStep(attached, log, name) {
    attached.aboutToShow.connect(() => log.push(name + ".aboutToShow"));
    attached.hide.connect(() => log.push(name + ".hide"));
}
