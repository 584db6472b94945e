#pragma once
// The rules of the per-user form layouts in TA_CONFIG_FORM that need no window: the statements,
// the user a layout belongs to, reading a key's values, replacing a form's rows in one transaction,
// the text boxes never stored and where a restored form may stand. util/configform.h reads and
// sets the controls and calls these.

#include "platform/ado/ado.h"
#include "util/posicion.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ModGlobal {

inline constexpr int AnchoFormularioConfig = 100;
inline constexpr int AnchoClaveConfig = 50;
// The smallest width and height a restore leaves a form, in twips.
inline constexpr double MinimoFormConfig = 3500;

// One stored row, its six keys as given (the statements bring them to their widths).
struct FilaConfigForm {
    QString formulario;
    QString usuario;
    QString tipoObjeto;
    QString nombre;
    QString propiedad;
    QString dataField;
    QString valor;
};

// The user of a layout: gUsuarioLogeado, or "" when the suffix holds "@".
QString UsuarioConfigForm(const QString &sufijo);
// The statements, every value bound to a marker and the keys at width.
ADODB::Sentencia SqlBorraConfigForm(const QString &formulario, const QString &usuario, const QString &filtro);
ADODB::Sentencia SqlInsertaConfigForm(const FilaConfigForm &fila);
ADODB::Sentencia SqlBuscaConfigForm(const FilaConfigForm &clave);

// The stored values of a key (its valor not used) in id order; empty when none or when the main
// database is not open.
QStringList BuscaConfigForm(const FilaConfigForm &clave);
// Deletes the rows of the form and user (those whose NOMBRE is filtro, given one) and inserts the
// rows, each under that form and user, in one transaction. Silent: the first failure rolls it all
// back and the stored layout stays. Nothing happens while the main database is not open.
void ReemplazaConfigForm(const QString &formulario, const QString &usuario, const QString &filtro,
                         QList<FilaConfigForm> filas);

// A text box that is never stored: member 0 of the array "Txtfields" whose data field is "Codigo",
// "Cuenta" or starts with "ID".
bool TextoFueraDeConfig(const QString &nombre, int indice, const QString &dataField);
// A filter keeps what it names by name or by type name, without regard to case; an empty filter
// keeps everything.
bool FiltroConfigAcepta(const QString &filtro, const QString &nombre, const QString &tipo);

// The form's position brought back on the screen: Left and Top below 0 or beyond the screen become
// 0, a Width beyond the screen the screen's; Width and Height below 3500 twips become 3500.
Controles::Posicion AjustaAPantallaConfig(Controles::Posicion p, const Controles::Pantalla &pantalla);

} // namespace ModGlobal
