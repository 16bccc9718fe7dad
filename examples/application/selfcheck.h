#pragma once

class QQmlApplicationEngine;

// The application's self-check: its main window loaded, the form shows its rows, the New Note
// shortcut triggers its action, the settings and the command bar open, under the Material look
// the framework's Theme has the Material theme's colours, and no warning was printed on the way.
class SelfCheck
{
public:
    // Counts every warning from now on; call before anything is loaded.
    void countWarnings();
    // Runs the checks on the loaded application and reports each failure; true when all pass.
    bool run(QQmlApplicationEngine &engine);
};
