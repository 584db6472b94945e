#pragma once
// The article picker's saved load drafts and the purchase request made from its selection, without
// the window.
//
//   // "Guardar": the selection grid's rows under the name, replacing a draft of that name.
//   const auto r = ConsArticulos::GuardarBorrador(grilla, nombre, notas);   // messages shown here
//   // Entering a stored name: the draft read back, then its lines into the grid.
//   if (const auto b = ConsArticulos::LeerBorrador(nombre)) { ...grid laid out...; c.CargarLineasBorrador(*b,
//   avisar); }
//   // "Generar Solicitud de Compra": header and lines in one transaction, its number told.
//   const std::optional<QString> nro = ConsArticulos::GenerarSolicitudCompra(grilla, comentario);
//
// A save runs in one transaction: the draft of the name found (blanks at its ends ignored, any
// case) keeps its number, a new name takes the next one under the header table's lock; the old
// header and lines go and the present ones come, values bound. A duplicate number (another station
// that saved without the lock) takes the next number again. Every message comes after the
// transaction ended.

#include "document/grilla/grilla_flex.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace ConsArticulos {

// The name and notes boxes hold at most this many characters.
inline constexpr int LargoNombreBorrador = 50;

struct LineaBorrador {
    QString IdArticulo; // trimmed
    QString IdUnidad;   // trimmed
    double Cantidad = 0;
};
struct BorradorGuardado {
    std::int32_t numero = 0;
    QString nombre;
    QString detalle;
    std::vector<LineaBorrador> lineas; // in the order they were saved
};

// The batch text of a save, as the error log keeps it: "BEGIN TRANSACTION ", CR, CR, CR LF, then
// CR and each statement that is not blank, and a final CR.
QString LoteBorrador(const QStringList &sentencias);

enum class ResultadoBorrador { Guardado, SinNombre, Fallido };
// Saves rows 1 to the last of the grid (those whose code cell is not an empty text) as the draft
// `nombre` with the notes, both trimmed and stored as typed. A blank name: "Debe asignarle un nombre
// para poder grabar" and nothing written. A refused batch is rolled back whole, logged in AUX_ERR
// (the batch text, the first native number, the message) and told with every error, one per line
// ("<native> : <description>"), critical icon, "Aviso al Operador!". Success shows nothing.
ResultadoBorrador GuardarBorrador(const GrillaFlex &grilla, const QString &nombre, const QString &detalle);

// The draft of the name (trimmed, any case), nullopt when none has it.
std::optional<BorradorGuardado> LeerBorrador(const QString &nombre);

// ---- Purchase requests ----------------------------------------------------------------------------
// The most a request sequence reaches in its eight digits.
inline constexpr std::int64_t MaximoSecuenciaSolicitud = 99999999;
inline constexpr int IntentosSolicitud = 6;

// The request's point of sale: the one the books of "FC" give, else of "RM", else of "CC", else
// "0001"; always four digits. The numbering service may ask the operator while it runs.
QString PuntoDeVentaSolicitud();
// The sequence that follows the highest request of the point of sale (1 without one); 0 when it
// would pass MaximoSecuenciaSolicitud.
std::int64_t SiguienteSecuenciaSolicitud(const QString &puntoDeVenta);
// AsignaNroComprobanteSC: the three parts of the next request number ("0003", "00000008", "X"); no
// error trap. False, with an empty sequence, when the point of sale's numbers are used up.
bool AsignaNroComprobanteSC(QString &PuntoDeVenta, QString &Secuencia, QString &Letra);

// The request of the grid's rows with a code and a quantity above 0 (a text that is no number counts
// 0), each with its grid row as SECUENCIA, the trimmed comment, the logged-in user and business unit
// and the server's time; header and lines in one transaction. A refused header is tried again with a
// fresh number, six attempts in all, then the first error's description is shown. A selection with
// nothing to request, or numbers used up, is refused with a message. Returns the number stored,
// after telling it to the operator.
std::optional<QString> GenerarSolicitudCompra(const GrillaFlex &grilla, const QString &comentario);

} // namespace ConsArticulos
