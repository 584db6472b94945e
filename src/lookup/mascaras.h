#pragma once
// The query definition files of the program folder that tailor the generic lookups:
// - the query mask file "consultas.qzv": records of 1,202 bytes, numbered from 1, no header; per
//   record `Alias` (100), `Tabla` (100, the key), `Campos` (500, "|COL1|COL2|"), `Condicion` (500, a
//   fixed condition without WHERE) and CR LF. Fields are ANSI text, left-aligned, filled with blanks;
//   a field reads up to its first NUL, trimmed. The first record of a table wins; new records are
//   always appended at (length / 1202) + 1, so a trailing partial record is overwritten;
// - the column-width file "CONSULTASLEN.QZV": lines "key","w1|w2|...|" ended by CR LF, one per
//   lookup key (compared without regard to case).

#include <cstdint>
#include <optional>
#include <QList>
#include <QString>

#include "platform/errorvb.h"
#include "platform/valor.h"

namespace ModGlobal {

inline constexpr int LargoRegistroMascara = 1202;
inline constexpr int LargoAliasMascara = 100;
inline constexpr int LargoTablaMascara = 100;
inline constexpr int LargoCamposMascara = 500;
inline constexpr int LargoCondicionMascara = 500;

struct MascaraConsulta {
    QString Alias;
    QString Tabla;
    QString Campos;
    QString Condicion;
};

// A mask's column list and condition are SQL read from a file, so a lookup takes them only when they
// cannot change the statement they go into nor the session: the columns must be columns or plain
// expressions over columns, the condition a condition (it may hold subqueries), neither with a
// statement separator, a comment, a keyword that starts a statement or a call of a function outside
// the few that only compute from their arguments (SqlDialecto::esFragmentoSimple). A lookup refuses
// any other mask: nothing is opened, and the message says which mask and which column.
inline const QString MensajeMascaraNoValida = QStringLiteral("Debe configurar la consulta para esta tabla");
// The message for a mask that a lookup refuses, empty when it takes it: the lookup's message above,
// then the mask's alias and table and the refused column of `columnas` (the column list as the lookup
// builds it from the mask; empty when the lookup takes only the condition), or the refused condition:
//   Debe configurar la consulta para esta tabla
//   Máscara "CUENTAS" (MA_CUENTAS), columna no admitida: set_config('a', 'b', false)
QString RechazoDeMascara(const MascaraConsulta &mascara, const QString &columnas);
// What ArmaCamposConsultaArticulos raises for a mask whose column list it refuses: error 5 with the
// message of RechazoDeMascara.
class MascaraNoValida : public ErrorVB {
public:
    explicit MascaraNoValida(const QString &mensaje);
};

// Whether a mask file exists at that path ("\" taken as a separator, the name matched without regard
// to case).
bool ExisteArchivoMascaras(const QString &ruta);
// The first whole record whose Tabla equals tabla (both trimmed, without regard to case); nullopt when
// the file is missing or holds none. A file that exists but cannot be read raises ErrorVB.
std::optional<MascaraConsulta> BuscaMascaraConsulta(const QString &ruta, const QString &tabla);
// Appends one record, creating the file when missing. Tabla is written as given, the other fields
// trimmed; each is cut to its width. A file that cannot be written raises ErrorVB.
void AgregaMascaraConsulta(const QString &ruta, const MascaraConsulta &mascara);
// Appends the eleven default masks (articles, customers, suppliers, contacts, sellers, technicians,
// maintenance tasks, accounts, tasks, business units, warehouses) to the file at ruta; the start-up
// calls it when the file is missing. File errors raise to the caller.
void GrabaMascarasConsultaDefault(const QString &ruta);
// The same at the path the lookup class was given (Lib_ClsCons3::gRutaMascaraConsultas).
void GrabaMascarasConsultaDefault();
// The eleven default masks, in the order they are written.
const QList<MascaraConsulta> &MascarasConsultaDefault();

// For "v_mv_tropa" and "V_MV_TROPA_STOCK" (any case) appends that view's built-in mask to
// "CONSULTAS.QZV" of the program folder and stores its built-in widths; any other name does nothing.
// Failures end it silently.
void AgregaMascarasTropa(QString &Tabla);
// Makes "CONSULTASLEN.QZV" of the program folder hold exactly one line for Clave (spelled as given,
// last in the file) with Anchos as its widths; the other lines keep their order. Failures are
// skipped step by step, silently.
void GrabaAnchosConsulta(QString &Clave, QString &Anchos);
// The widths line of a lookup key in "CONSULTASLEN.QZV"; nullopt when there is none.
std::optional<QString> LeeAnchosConsulta(const QString &Clave);
// The SQL column list of the table's mask (lookup class's mask file) and its first column. Articles
// ("V_MA_ARTICULOS", and "STK_MA_ARTICULOS", which uses the article mask when it has none of its own)
// get every column prefixed with the table; the stock view adds ",Deposito,Stock,PuntoPedido" when
// the setting MostrarStockenConsultas is "SI", else ",Deposito". Without a mask Campos is "*".
// Reservado is not read. File errors raise to the caller, and so does a column list that a lookup
// refuses (MascaraNoValida, with the message of RechazoDeMascara; Campos and PrimerCampo are then as
// at an empty mask file).
void ArmaCamposConsultaArticulos(QString &Tabla, QString &Campos, QString &PrimerCampo,
                                 std::int16_t &Reservado);
// The same on the mask file at ruta.
void ArmaCamposConsultaArticulos(const QString &ruta, const QString &Tabla, QString &Campos,
                                 QString &PrimerCampo);

// Whether an element of the list equals the value as text without regard to case (a caller with an
// array passes its elements). Any failure gives false.
bool ExisteEnArreglo(const Valor &valor, const QList<Valor> &lista);

} // namespace ModGlobal
