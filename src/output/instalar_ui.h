#pragma once
// Installs every hook that output_ui provides to the print layer: the QR component of the print
// work (over libqrencode) and the drawing of report pages to PDF, printers and the preview. The
// program calls it once at start.

namespace OutputUi {
void instalar();
} // namespace OutputUi
