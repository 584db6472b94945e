#pragma once
// The move of a stored document to a new point of sale, number and letter (and type), in one
// transaction: the checks of origin and destination, the entry number under its lock, the copies
// of the header, article, task and observation lines, stock rows and entry lines under the new key,
// the application links rewritten both ways and the origin's rows deleted. Every copy names its
// target columns from the schema (the identity Id left out, letter case ignored) with the replaced
// columns bound; before the deletes each copy's row count must equal its delete's. A refusal found
// inside the transaction rolls it back; the action row commits with a successful move and is
// written after the rollback of a failed one.
//
//   Renumeracion::MovimientoRenumera m;
//   Renumeracion::PedidoMovimiento p;
//   p.TC = "RM"; p.Suc = "0005"; p.Nro = "00000077"; p.Letra = "R";
//   p.Nvo_Suc = "0006"; p.Nvo_Nro = "00000077"; p.Nvo_Letra = "R";
//   const Renumeracion::ResultadoMovimiento r = m.mover(p);   // Movido: it stands under 000600000077R

#include "renumbering/formulario/estado_renumera.h"

#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Renumeracion {

class MovimientoRenumera : public MovimientoComprobante {
public:
    ResultadoMovimiento mover(const PedidoMovimiento &pedido) override;
    // A new run reads the column lists again.
    void iniciarCorrida() override { m_columnas.clear(); }

private:
    QStringList columnas(const QString &tabla);
    QHash<QString, QStringList> m_columnas;
};

// Why a destination cannot be a document key, naming its field: a point of sale of 4 digits and a
// number of 8 (each above zero) and one letter of the books. An empty part is left to the move's own
// check of empty fields. nullopt: it can.
std::optional<QString> DestinoInvalido(const QString &Nvo_Suc, const QString &Nvo_Nro,
                                       const QString &Nvo_Letra);

// Whether a range date of the window can be read: empty (no limit) or a day written dd/mm/yyyy (the
// day and month with one or two digits, the year with two or four).
bool FechaDeRangoValida(const QString &texto);
// The refusal of a range date that cannot be read, and its title.
inline const QString FechaInvalida = QStringLiteral("La Fecha Ingresada no es válida!!!");
inline const QString TituloFechaInvalida = QStringLiteral("Aviso al Operador");

// The sales road: the stored document moved to the new key with no window values; false with the
// reason (a refusal or the database's description) in Mensaje. Shows nothing.
bool MueveComprobanteGrabado(const QString &TC, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                             const QString &Nvo_Letra, QString &Mensaje);

} // namespace Renumeracion
