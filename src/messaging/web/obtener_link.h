#pragma once
// The send form's quote-link refresh: for a quote with the link setting on, the message box loses its
// first earlier anchor and gains a fresh one built for the account and the contact number of the "Para"
// address (0 for an unknown one). Any other document leaves the message untouched. The form runs it
// when the recipient box is left; the document mail runs it after filling the message.

class FrmEnviar;

namespace Mensajeria {
void ObtenerLink(FrmEnviar &f);
} // namespace Mensajeria
