#pragma once
// The support library's operations on controls (they need the widgets, so they live beside the
// Qt dialogs). Control arrays are indexed vectors of widgets; each member carries its position as
// the dynamic property "Index", and a control's tag is the dynamic property "Tag".

class QIcon;
class QObject;
class QString;
class QWidget;
class QEvent;
class QKeyEvent;
class QLineEdit;

namespace ToziJix2 {

// Whether a control is a member of a control array (it has an "Index").
bool EsArregloDeControles(const QObject *control);
// Its "Index", or -1 for a control that is no member of an array.
int IndiceDeControl(const QObject *control);
// Marks a control as member `indice` of its array.
void FijaIndiceDeControl(QObject *control, int indice);

// Enter navigation: for the Enter key (13) the focus moves to the next control of the window's
// tab order; other keys do nothing.
void PasaFoco(QWidget *control, int codigoTecla);

// Key filter of a text box: a box tagged "FECHA" takes dates only: digits and "/" pass ("-" and "."
// become "/"), Backspace (8) passes, any other key is cancelled (the code becomes 0). Keys for other
// boxes pass unchanged.
void FiltraTecla(const QLineEdit *caja, int &codigoTecla);
// A key pressed in a box, through its key filter: true when the filter cancelled the character or
// changed it (the box then has the character the filter left inserted), so the caller consumes the
// event; false for a character that passes as typed and for keys that type no character (with Ctrl
// or Alt, or none printable).
bool FiltraTeclaEnCaja(QLineEdit *caja, const QKeyEvent *tecla);
// The end of a form's event filter on one of its boxes, once the form has seen the event: a key
// pressed goes through the box's key filter as above; true when the filter took it. Any other event
// gives false, and the form's filter goes on to its base.
//   return ToziJix2::FiltraEventoEnCaja(caja, evento) || QDialog::eventFilter(objeto, evento);
bool FiltraEventoEnCaja(QLineEdit *caja, QEvent *evento);

// Called by each form at the end of its loading: a form without an icon of its own takes the
// program's. The flag is accepted for the callers' sake and changes nothing.
void PreparaFormulario(QWidget *formulario, bool opcion = false);

// The icon the desktop associates with a file (the trimmed path), as a list shows it beside the
// file's name; a null icon when the path names no existing file or the desktop has no icon for it.
//   QIcon i = ToziJix2::IconoArchivo(QStringLiteral("/home/ana/presupuesto.pdf"));
//   if (!i.isNull()) item->setIcon(i);
QIcon IconoArchivo(const QString &ruta);

} // namespace ToziJix2
