#pragma once
// The installation's print folder: when the installation's settings hold
// Installation\PrintFolder (an absolute folder path, set by whoever sets up
// the installation), every report is written into that folder as a PDF
// file instead of going to the desktop's printer. The value is read at
// every print job, so a change needs no restart.

// Makes the print jobs follow the installation's value.
void UseInstallationPrintFolder();

// The folder the value names; empty when there is none, or it is not an
// absolute path.
const char* ReadPrintFolder(char* buffer, int bufferSize);
