#pragma once
// Installs every hook that output_ui provides to the print layer: the QR component of the print
// work (over libqrencode), the start of the fiscal utility program (the suite's launcher; this
// program on its window "utilidadesfiscal" when the installation names this program's file for
// it) and the drawing of report pages to PDF, printers and the preview. The program calls it once
// at start.

namespace OutputUi {
void instalar();
} // namespace OutputUi
