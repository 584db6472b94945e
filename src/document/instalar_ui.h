#pragma once
// Installs every hook that document_ui provides to the libraries without windows: the document
// picker's window (FrmConsComprobantes). The program calls it once its QApplication exists.

namespace DocumentUi {
void instalar();
} // namespace DocumentUi
