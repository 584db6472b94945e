#pragma once
// Installs every hook that einvoice_ui provides to the e-invoice roads: the message window
// FrmDisplayFacturacionElectronica. The program calls it once at start.

namespace EinvoiceUi {
void instalar();
} // namespace EinvoiceUi
