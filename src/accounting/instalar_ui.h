#pragma once
// Installs every hook that accounting_ui provides to the accounting rules: the window of the
// cost-centre split of an entry line (FrmConfirmaCCosto) and the pending-differences window
// (FrmAsientoNDPRoNCPE). The program calls it once at start.

namespace AccountingUi {
void instalar();
} // namespace AccountingUi
