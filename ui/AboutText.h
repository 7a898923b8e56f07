#pragma once

#include <QString>

// The program's version, licence and the libraries it uses, for the F1 window.
QString aboutText();

// What `kivora --version` and `kivora --help` print.
QString versionLine();
QString commandLineHelp();
