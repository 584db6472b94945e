/*
 * Fills the three linked lists of the business-unit dialog (unit, cash desk, point of sale) from
 * the database and, on confirmation, copies the chosen unit and desk into the session globals. The
 * lists depend on each other in that order: desks and points of sale are queried with the unit
 * selected at that moment, so the unit has to be loaded and selected first. Cargar runs this chain
 * once at opening, and cboUnegocio_Click repeats its last two parts when the unit changes. A
 * failed read leaves a shorter or empty list and does not stop the dialog.
 */
#include "sales/arranque/unidad_negocio.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "startup/arranque_acceso.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"

#include <functional>

namespace Ventas {

namespace {

// Runs a query with its values bound and hands each row to `fila`; a failure (told by the data layer)
// ends the reading with what was read.
void leerFilas(DB_Dll &db, QString sql, const QList<Valor> &valores,
               const std::function<void(ADODB::Recordset &rs)> &fila)
{
    // The recordset lives outside the try so that it can be closed after a failure as well as
    // after a full read.
    ADODB::Recordset rs;
    try {
        db.AbrirRecordsetConParametros(sql, rs, valores);
        // The state is tested before Eof, so a recordset that was not left open counts as having
        // no rows.
        while (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            fila(rs);
            rs.MoveNext();
        }
    } catch (const ErrorVB &) {
        // The data layer has shown a failed read; the rows read so far stand.
    }
    db.CierraRecordset(rs);
}

QString texto(ADODB::Recordset &rs, int i)
{
    return ToziJix2::ValorNoNulo(rs.Fields(i).Value()).textoNoNulo();
}

// "code description": the code cut to its four characters.
QString entrada(const QString &codigo, const QString &descripcion)
{
    return ToziJix2::CortaTexto(codigo, 4) + u' ' + descripcion;
}

} // namespace

QString ListaDesplegable::Text() const
{
    // An index outside the list, such as the -1 left by Clear, reads as empty text.
    return ListIndex >= 0 && ListIndex < entradas.size() ? entradas.at(ListIndex) : QString();
}

void ListaDesplegable::Clear()
{
    entradas.clear();
    ListIndex = -1;
}

void DialogoUnegocio::Cargar(DB_Dll &db)
{
    // A user set beforehand is kept; otherwise the logged-in one is used. This comes first because
    // the queries below look the user up by this name.
    if (Usuario.isEmpty())
        Usuario = ModGlobal::gUsuarioLogeado;
    bool admin = false;
    try {
        admin = ModGlobal::EsAdminCentral(Usuario);
    } catch (const ErrorVB &) {
        // Not known to be an administrator: the user's own units only.
    }
    cargarUnidades(db, admin);
    // Selecting the first unit is followed by the click handler so that desks and points of sale
    // match it. For a user who is not an administrator, the desk list it loads is then replaced by
    // his own desk, so that later call must stay after this block. Without units the click is
    // skipped and the points of sale are not loaded.
    if (!cboUnegocio.entradas.isEmpty()) {
        cboUnegocio.ListIndex = 0;
        cboUnegocio_Click(db);
    }
    // A user who is not a central administrator keeps his own desk.
    if (!admin)
        cargarCajas(db, false);
}

void DialogoUnegocio::cboUnegocio_Click(DB_Dll &db)
{
    cargarCajas(db, true);
    cargarPuntosDeVenta(db);
}

void DialogoUnegocio::FijarPDV(const QString &t)
{
    // The match is exact against entries padded to four digits: "0003" is found and "3" is not. A
    // value missing from the list leaves the selection unchanged.
    const int i = int(CboPDV.entradas.indexOf(t.trimmed()));
    if (i >= 0)
        CboPDV.ListIndex = i;
}

void DialogoUnegocio::cmdSiguiente_Click() const
{
    // A list without a selection leaves its global as it was, so an empty list does not wipe the
    // session's desk or unit.
    if (cboCaja.ListIndex >= 0)
        ModGlobal::gCaja = cboCaja.Codigo();
    if (cboUnegocio.ListIndex >= 0)
        ModGlobal::gUnidadNegocio = cboUnegocio.Codigo();
}

void DialogoUnegocio::cargarUnidades(DB_Dll &db, bool todas)
{
    cboUnegocio.Clear();
    m_unidadPropia.clear();
    leerFilas(
        db,
        QStringLiteral("SELECT U.CODIGO, U.DESCRIPCION FROM TA_USUARIOS T INNER JOIN v_ta_unidadnegocio U "
                       "ON UPPER(LTRIM(RTRIM(T.UNEGOCIO))) = UPPER(LTRIM(RTRIM(U.CODIGO))) "
                       "WHERE T.NOMBRE = ?"),
        {Valor(Usuario)}, [&](ADODB::Recordset &rs) {
            // Only the first row counts as the user's own unit; returning here skips the others,
            // since the callback cannot stop the reading.
            if (!m_unidadPropia.isEmpty())
                return;
            cboUnegocio.entradas << entrada(texto(rs, 0), texto(rs, 1));
            m_unidadPropia = ToziJix2::CodigoFormateado(texto(rs, 0));
        });
    if (!todas)
        return;
    leerFilas(db, QStringLiteral("SELECT CODIGO, DESCRIPCION FROM v_ta_unidadnegocio ORDER BY CODIGO"), {},
              [&](ADODB::Recordset &rs) {
                  const QString codigo = texto(rs, 0);
                  // The user's own unit already heads the list, so it is left out of the full one:
                  // with B as his own among A, B and C, the order is B, A, C. If he has none,
                  // every unit is added.
                  if (m_unidadPropia.isEmpty() ||
                      ToziJix2::CodigoFormateado(codigo).compare(m_unidadPropia, Qt::CaseInsensitive) != 0)
                      cboUnegocio.entradas << entrada(codigo, texto(rs, 1));
              });
}

void DialogoUnegocio::cargarCajas(DB_Dll &db, bool todas)
{
    cboCaja.Clear();
    m_cajaPropia.clear();
    m_entradaCajaPropia.clear();
    // The user's own desk is read in both modes: it is the whole list when todas is false, and the
    // entry to put first when it is true.
    leerFilas(db,
              QStringLiteral("SELECT C.IDCAJAS, C.DESCRIPCION FROM TA_USUARIOS T INNER JOIN V_TA_CAJAS C "
                             "ON T.IDCAJA = C.IDCAJAS WHERE T.NOMBRE = ?"),
              {Valor(Usuario)}, [&](ADODB::Recordset &rs) {
                  if (!m_cajaPropia.isEmpty())
                      return;
                  m_entradaCajaPropia = entrada(texto(rs, 0), texto(rs, 1));
                  m_cajaPropia = ToziJix2::CodigoFormateado(texto(rs, 0));
              });
    if (todas) {
        // The selected unit filters the desks, so the unit list must have its selection before
        // this call. Desks assigned to no unit are offered under each one.
        const QString unidad = cboUnegocio.Codigo().trimmed();
        leerFilas(db,
                  QStringLiteral(
                      "SELECT IDCAJAS, DESCRIPCION FROM @ADMIN_v_ta_cajas WHERE LTRIM(UNIDADNEGOCIO) = ? "
                      "OR UNIDADNEGOCIO IS NULL OR LTRIM(RTRIM(UNIDADNEGOCIO)) = '' ORDER BY IDCAJAS"),
                  {Valor(unidad)}, [&](ADODB::Recordset &rs) {
                      const QString codigo = texto(rs, 0);
                      const QString e = entrada(codigo, texto(rs, 1));
                      // The own desk moves to the front and so becomes the default selected below.
                      // It is not added when the unit's rows do not contain it.
                      if (!m_cajaPropia.isEmpty() && ToziJix2::CodigoFormateado(codigo) == m_cajaPropia)
                          cboCaja.entradas.prepend(e);
                      else
                          cboCaja.entradas << e;
                  });
    } else if (!m_entradaCajaPropia.isEmpty()) {
        cboCaja.entradas << m_entradaCajaPropia;
    }
    if (!cboCaja.entradas.isEmpty())
        cboCaja.ListIndex = 0;
}

bool DialogoUnegocio::puntoElectronico(DB_Dll &db, const QString &pdv) const
{
    // The setting for this machine, the general one and the five numbered ones are tried in that
    // order; the first match ends the search, and the table of units is asked only when none
    // matches.
    QStringList claves{QStringLiteral("PV_eFactura_") + ToziJix2::NombreMaquina(),
                       QStringLiteral("PV_eFactura")};
    for (int i = 1; i <= 5; ++i)
        claves << QStringLiteral("PV_eFactura%1").arg(i);
    for (const QString &clave : claves)
        if (ModGlobal::Cfg(clave).trimmed() == pdv)
            return true;
    try {
        return db.ExisteEnTabla(QStringLiteral("v_ta_unidadnegocio"), pdv, QStringLiteral("PDV"));
    } catch (const ErrorVB &) {
        // A failed lookup counts as not electronic, so the point is left out of a list that
        // requires it.
        return false;
    }
}

void DialogoUnegocio::cargarPuntosDeVenta(DB_Dll &db)
{
    CboPDV.Clear();
    QStringList puntos;
    // The query takes the document type's rows that belong to the selected unit or to none,
    // without null or zero points, and the grouping lists each number once.
    leerFilas(db,
              QStringLiteral("SELECT A_SUC_DEFAULT FROM V_TA_Cpte WHERE LTRIM(RTRIM(CODIGO)) = ? "
                             "AND A_SUC_DEFAULT IS NOT NULL AND A_SUC_DEFAULT <> 0 "
                             "AND (UNEGOCIO IS NULL OR LTRIM(RTRIM(UNEGOCIO)) = ?) "
                             "GROUP BY A_SUC_DEFAULT ORDER BY A_SUC_DEFAULT"),
              {Valor(TCpte.trimmed()), Valor(cboUnegocio.Codigo().trimmed())},
              [&](ADODB::Recordset &rs) { puntos << texto(rs, 0).trimmed(); });
    // The numbers are collected first and checked afterwards, so the lookups of puntoElectronico
    // do not run on db while its recordset is still being read.
    for (const QString &p : puntos) {
        if (p.isEmpty())
            continue;
        // A stored 3 becomes "0003", the form that FijarPDV searches for. With eFAC off, each
        // point is accepted without the lookup.
        const QString pdv = ToziJix2::RellenaCeros(p, 4);
        if (!eFAC || puntoElectronico(db, pdv))
            CboPDV.entradas << pdv;
    }
    if (!CboPDV.entradas.isEmpty())
        CboPDV.ListIndex = 0;
}

} // namespace Ventas
