/*
 * Builds the base actions, then reads stored settings, both at construction and on each
 * setupActions call.
 */
#include "defaulttesseraapplication.h"

DefaultTesseraApplication::DefaultTesseraApplication(QObject *parent)
    : AbstractTesseraApplication(parent)
{
    AbstractTesseraApplication::setupActions();
    readSettings();
}

void DefaultTesseraApplication::setupActions()
{
    AbstractTesseraApplication::setupActions();
    readSettings();
}
